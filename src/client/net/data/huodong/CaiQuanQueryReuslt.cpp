/*
 * Maps an index to one of the three separate offer members.
 */
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"

namespace client::net::data::huodong {

const CaiQuanPairData* CaiQuanQueryReuslt::pair(int index) const {
    switch (index) {
        case 0:
            // The pointer refers into this object and must not outlive it.
            return &pair0;
        case 1:
            return &pair1;
        case 2:
            return &pair2;
        default:
            return nullptr;
    }
}

}  // namespace client::net::data::huodong

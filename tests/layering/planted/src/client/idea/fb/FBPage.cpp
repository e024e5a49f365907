/*
 * Opens the page by asking the client's fbProcessor for it, with no manager between.
 */
#include "client/idea/fb/protocol/FBProcessor.h"
void FBPage::open() { GameClient::inst().client()->fbProcessor().requestOpen(); }

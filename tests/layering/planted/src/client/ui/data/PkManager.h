/*
 * Declares the score request and sends request 9, with no arguments, on dispose.
 */
#pragma once
struct PkManager {
    void requestUpdateScore();
    void dispose() { sendRequest(9, {}); }
};

void PkWindow::dispose() {
    if (disposed()) return;
    _countdown.disconnect();
    pk().requestKuaFuPkOpen();
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, _typed);
    KLPopupWindow::dispose();
}

// What closing asks for is the close's, not the teardown's.
void PkWindow::onClosing() { pk().requestKuaFuPkOpen(); }

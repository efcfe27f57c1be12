// The leak checker's tracking of dynamic thread-local storage crashes at exit
// once Mesa's GL driver has been loaded (a garbage DTLS range on this glibc),
// failing every test that renders. Not tracking it loses nothing we check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

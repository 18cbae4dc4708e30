// Stand-in for the network session until netplay is built.
#include "net/network_base.h"

void CNetworkBase::StartSession(CInputManager*, CProfile*, CProfile*) {}
void CNetworkBase::Close() {}

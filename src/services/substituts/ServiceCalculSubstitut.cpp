/*
 * Counts calculation runs so that nested starts and ends balance, and offers the service through a
 * local proxy.
 */
#include "services/substituts/ServiceCalculSubstitut.h"

#include "services/socle/ProxyServiceLocal.h"

void TServiceCalculSubstitut::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(ICalculServiceSubstitut::IID));
}

void TServiceCalculSubstitut::DebuterCalcul() { ++FCalculs; }

void TServiceCalculSubstitut::TerminerCalcul() {
    if (FCalculs > 0) --FCalculs;
}

/*
 * Stores the two signature images and the stamp image in the base's ParametresIdentite block. The
 * bytes are passed on as received, without decoding or a format check at this level, so callers
 * must supply JPEG content themselves. DefinirProxies registers the proxy that offers these
 * methods to the business client types.
 */
#include "services/parametres/ServiceParametresIdentite.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresIdentite.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceParametresIdentite::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresIdentite>(), TypesClientsServicesMetier, false));
}

void TServiceParametresIdentite::ModifierJpegSignature(const QByteArray &AJpeg) {
    BaseViVur()->ParametresIdentite->SetContenuJpegSignature(AJpeg);
}

void TServiceParametresIdentite::ModifierJpegSignatureAdj(const QByteArray &AJpeg) {
    BaseViVur()->ParametresIdentite->SetContenuJpegSignatureAdj(AJpeg);
}

void TServiceParametresIdentite::ModifierJpegCachet(const QByteArray &AJpeg) {
    BaseViVur()->ParametresIdentite->SetContenuJpegCachet(AJpeg);
}

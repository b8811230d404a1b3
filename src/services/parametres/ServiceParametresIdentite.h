/*
 * Declares the service that replaces the establishment's signature and stamp images, one method
 * for each image. The METHODE list feeds the description of the interface, and the class overrides
 * the same methods, so the two must be changed together. CONST marks the parameters that the class
 * takes by constant reference, here the image bytes, which spares a copy on the call. The
 * constructors are inherited from TServiceDizudo, as the class holds no state of its own.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The signature and stamp images of the establishment, the bytes of JPEG files stored as
// they are.
#define TAV_METHODES_IServiceParametresIdentite(METHODE)                                           \
    METHODE(void, ModifierJpegSignature, (CONST, QByteArray, AJpeg))                               \
    METHODE(void, ModifierJpegSignatureAdj, (CONST, QByteArray, AJpeg))                            \
    METHODE(void, ModifierJpegCachet, (CONST, QByteArray, AJpeg))
TAV_INTERFACE_DECRITE(IServiceParametresIdentite, IInterface,
                      "{429CF447-69F2-4723-B47A-11E232D59507}",
                      TAV_METHODES_IServiceParametresIdentite)

class TServiceParametresIdentite : public TServiceDizudo, public IServiceParametresIdentite {
    TAV_INTERFACES(TServiceParametresIdentite, TServiceDizudo, IServiceParametresIdentite)
    TAV_CLASSE(TServiceParametresIdentite, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierJpegSignature(const QByteArray &AJpeg) override;
    void ModifierJpegSignatureAdj(const QByteArray &AJpeg) override;
    void ModifierJpegCachet(const QByteArray &AJpeg) override;

protected:
    void DefinirProxies() override;
};

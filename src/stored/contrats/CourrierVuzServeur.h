#pragma once

#include "core/objets/Interface.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"

#include <QByteArray>

#include <cstdint>

class TBaseViVur;

// A server-side letter document, as the letter upgrade of older bases loads a template's
// document and has the letter-structure writer write it again. The letters' subsystem
// implements it.
struct ICourrierVuzServeur : IInterface {
    TAV_GUID("{5B1E8C3A-7D24-4F90-9A6B-2C8E17F4D053}")
    // The letter-format version of a content; 0 when it is not a letter.
    virtual uint32_t VersionFormat(const QByteArray &AContenu) = 0;
    // False for an empty content or one the document cannot read.
    virtual bool Charger(const QByteArray &AContenu) = 0;
    // Of the loaded letter.
    virtual bool AContenu() = 0;
    virtual bool AvecEntete() = 0;
    // The letter-structure writer's answer when asked to write the loaded letter into a new
    // stream with AReference as reference.
    virtual bool EcrireCourrier(const QByteArray &AReference) = 0;

protected:
    ~ICourrierVuzServeur() = default;
};

// Makes the letter documents of a school base; found in the base's extension dictionary.
struct IFabriqueCourrierVuzServeur : IInterface {
    TAV_GUID("{E2A94D17-3C5B-4B8E-8F61-D07A25C9B3E4}")
    virtual TPtr<ICourrierVuzServeur> CreerCourrier(TBaseViVur *ABase) = 0;

protected:
    ~IFabriqueCourrierVuzServeur() = default;
};

// The letter upgrade of one template's document, for the callers that bring documents in
// from another base: the templates of AFichierExterne, when there is exactly one and a content
// is given, have their letter upgraded from it, forced. Errors go into AErreurs.
struct IConvertisseurCourrier : IInterface {
    TAV_GUID("{9C4F2B86-E1D3-4A75-B0C8-6F3A92E51D07}")
    virtual void Convertir(TPtr<IErreur> &AErreurs, uint32_t AFichierExterne,
                           const QByteArray &AContenu) = 0;

protected:
    ~IConvertisseurCourrier() = default;
};

#pragma once

#include "stored/contrats/CourrierVuzServeur.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include <QByteArray>

#include <cstdint>

class TBaseViVur;
class TBaseXi;

// Saves every letter template's document again in the current letter format, once a base of
// an older major version is read: a template whose file is gone is only marked so, a file
// changed on disk has its record brought back to it, and each letter is loaded and written
// again by the letters' subsystem. A missing service is reported once and its steps left out;
// refusals go to the caller.
class TConvertisseurCourrier : public TObjetInterfacable,
                               public IConvertisseurCourrier,
                               public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurCourrier, TObjetInterfacable, IConvertisseurCourrier,
                   IConvertisseurPostLecture)
public:
    // Counted whoever makes it: the converters dictionary and the importers hold it by
    // counted pointers.
    explicit TConvertisseurCourrier(TBaseViVur *ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;
    void Convertir(TPtr<IErreur> &AErreurs, uint32_t AFichierExterne,
                   const QByteArray &AContenu) override;

    // Below this letter-format version a document is not loaded.
    static constexpr uint32_t KVersionFormatMin = 200;

private:
    void MettreANiveau(TPtr<IErreur> &AErreurs, uint32_t ALettre, const QByteArray &AContenu,
                       bool AForce);
    // The service, or its absence reported once into AErreurs; nil then.
    template <class I> TPtr<I> Service(const char *ANom, TPtr<IErreur> &AErreurs);

    TBaseViVur *FBase;
    QList<QByteArray> FAbsentsSignales;
};

struct TInstanciateurConvertisseurCourrier {
    static TPtr<IConvertisseurCourrier> InstancierConvertisseur(TBaseXi *ABase);
};

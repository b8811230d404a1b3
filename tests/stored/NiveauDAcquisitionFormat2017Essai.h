#pragma once

// The acquisition-level service's 2017 upgrade the older bases' converter calls, in a test base:
// each call is recorded with its argument, and a refusal is what the test sets.

#include "stored/contrats/ServiceNiveauDAcquisitionFormat2017.h"

#include "school/BaseEcoleEssai.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QList>

class TNiveauDAcquisitionFormat2017Essai : public TObjetInterfacable,
                                           public IServiceNiveauDAcquisitionFormat2017 {
    TAV_INTERFACES(TNiveauDAcquisitionFormat2017Essai, TObjetInterfacable,
                   IServiceNiveauDAcquisitionFormat2017)
public:
    TNiveauDAcquisitionFormat2017Essai() : TObjetInterfacable(true) {}
    QList<bool> Appels;
    bool Refuser = false;

    void MajAbreviationsEtLibellesAuFormat2017(bool ASurChangementAnneeScolaire) override {
        Appels.append(ASurChangementAnneeScolaire);
        if (Refuser) throw Exception(QStringLiteral("format refusé"));
    }
};

// Made and put into ABase's extensions (every base older than 2017 read calls it). The base
// keeps it.
inline TNiveauDAcquisitionFormat2017Essai *
DeclarerNiveauDAcquisitionFormat2017Essai(TBaseEcoleEssai &ABase) {
    const TPtr<TNiveauDAcquisitionFormat2017Essai> s = Creer<TNiveauDAcquisitionFormat2017Essai>();
    ABase.DictionnaireExtensions().AjouterExtension(IServiceNiveauDAcquisitionFormat2017::IID,
                                                    TPtr<IInterface>(s->CommeInterface()));
    return s.get();
}

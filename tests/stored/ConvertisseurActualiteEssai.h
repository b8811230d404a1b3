/*
 * Gathers in memory the news data handed over by a conversion, so that a test can read them back
 * from public lists. Each call appends to the list of its own kind, keeping arrival order and
 * duplicates, with no check between lists.
 */
#pragma once

#include "stored/contrats/ConvertisseurActualiteAvant2017.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>

#include <cstdint>

// The news converter as its provider would make it: it keeps what it is handed.
class TConvertisseurActualiteEssai : public TObjetInterfacable,
                                     public IConvertisseurActualiteAvant2017 {
    TAV_INTERFACES(TConvertisseurActualiteEssai, TObjetInterfacable,
                   IConvertisseurActualiteAvant2017)
public:
    TConvertisseurActualiteEssai() : TObjetInterfacable(true) {}
    void AjouterDonneeActualite(const TypeDonneeActualite &ADonnee) override {
        Donnees.append(ADonnee);
    }
    void AjouterChoix(const TypeActualiteChoixAvant2017 &AChoix) override { Choix.append(AChoix); }
    void AjouterReponse(uint32_t AIdentReponse, const TypeReponseAvant2017 &AReponse) override {
        // The identifier comes beside the answer, so both are kept as a pair; otherwise a test
        // could not tell which answer was meant.
        Reponses.append({AIdentReponse, AReponse});
    }
    void AjouterDocJoint(const TypeRelationActualiteDocJointEtablissementAvant2017 &ADoc) override {
        Docs.append(ADoc);
    }
    void AjouterDonneeReponse(uint32_t AIdentReponse,
                              const TypeDonneeReponseAvant2017 &ADonnee) override {
        // Accepted even if no answer with this identifier was added before.
        DonneesReponses.append({AIdentReponse, ADonnee});
    }
    QList<TypeDonneeActualite> Donnees;
    QList<TypeActualiteChoixAvant2017> Choix;
    QList<QPair<uint32_t, TypeReponseAvant2017>> Reponses;
    QList<TypeRelationActualiteDocJointEtablissementAvant2017> Docs;
    QList<QPair<uint32_t, TypeDonneeReponseAvant2017>> DonneesReponses;
};

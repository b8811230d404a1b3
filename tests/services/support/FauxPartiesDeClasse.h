/*
 * Creates, deletes and changes class parts directly on the tables of the base that BaseViVur()
 * returns. Both deletions go through SupprimerTableau, and the second class adds one change of a
 * row. The operations not overridden here keep the throwing bodies that TAV_FAUX_SERVICE
 * generates.
 */
#pragma once

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/support/FauxServiceClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"

// The class-part service's smallest real work: parts made and deleted on their table (a
// deleted part leaves its groups and pupils first); its other operations refuse.
TAV_FAUX_SERVICE(TFauxServicePartieDeClasse, IServicePartieDeClasse)
class TFauxPartiesDeClasse : public TFauxServicePartieDeClasse {
    TAV_CLASSE(TFauxPartiesDeClasse, TFauxServicePartieDeClasse)
public:
    using TFauxServicePartieDeClasse::TFauxServicePartieDeClasse;
    void CreerParGenerationAuto(const QString &ANom, uint32_t ANumeroClasse,
                                uint32_t ANumeroPartition,
                                TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur,
                                uint32_t &ANumeroCree) override {
        // Starting from the default row gives the fields not set below the table's own default
        // values.
        TypePartieDeClasse p = BaseViVur()->XiPartieDeClasse->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = ANumeroClasse;
        p.NumeroPartition = ANumeroPartition;
        p.GenerationAutomatique = AGeneration;
        p.ValeurGeneration = AValeur;
        ANumeroCree = BaseViVur()->XiPartieDeClasse->Creer(p);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauParties,
                                     TypesDonneesSuppressionRessources, TypeEnsembleStatut,
                                     TypeOptionOperationTableau) override {
        TBaseViVur &b = *BaseViVur();
        // For each part, the group links and pupil links go before the row they point to. The
        // other arguments are ignored, and nothing here catches an exception, so one ends the loop
        // at that part.
        for (const uint32_t p : ATableauParties) {
            b.XiRelationGroupeComposante->Supprimer(
                b.XiRelationGroupeComposante->RelationsDeComposante(
                    p, TypeGenreRessource::PartieDivision));
            b.XiRelationRessourceEleve->Supprimer(b.XiRelationRessourceEleve->RelationsDeRessource(
                p, TypeGenreRessource::PartieDivision));
            b.XiPartieDeClasse->Supprimer({p});
        }
        return nullptr;
    }
    void Supprimer(uint32_t APartie, TypesDonneesSuppressionRessources ADonnees,
                   TypeEnsembleStatut AStatuts) override {
        // The array converts to the span that SupprimerTableau takes, and it lives until that call
        // returns.
        const uint32_t une[] = {APartie};
        SupprimerTableau(une, ADonnees, AStatuts, OOT_AnnulerSiErreur);
    }
};

// The same, the national division of a part set on its row.
class TFauxPartiesNationales : public TFauxPartiesDeClasse {
    TAV_CLASSE(TFauxPartiesNationales, TFauxPartiesDeClasse)
public:
    using TFauxPartiesDeClasse::TFauxPartiesDeClasse;
    void ModifierDivisionGEP(uint32_t APartie, uint32_t ADivision, bool) override {
        // The whole row is read and written back, so its other fields keep their values.
        TypePartieDeClasse p = BaseViVur()->XiPartieDeClasse->GetExistant(APartie);
        p.NumeroDivisionGEP = ADivision;
        BaseViVur()->XiPartieDeClasse->Modifier(APartie, p);
    }
};

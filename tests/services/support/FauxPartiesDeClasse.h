#pragma once

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"

// The class-part service's smallest real work: parts made and deleted on their table (a
// deleted part leaves its groups and pupils first).
class TFauxPartiesDeClasse : public TServiceDizudo, public IServicePartieDeClasse {
    TAV_INTERFACES(TFauxPartiesDeClasse, TServiceDizudo, IServicePartieDeClasse)
    TAV_CLASSE(TFauxPartiesDeClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void CreerParGenerationAuto(const QString &ANom, uint32_t ANumeroClasse,
                                uint32_t ANumeroPartition,
                                TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur,
                                uint32_t &ANumeroCree) override {
        TypePartieDeClasse p = BaseViVur()->XiPartieDeClasse->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = ANumeroClasse;
        p.NumeroPartition = ANumeroPartition;
        p.GenerationAutomatique = AGeneration;
        p.ValeurGeneration = AValeur;
        ANumeroCree = BaseViVur()->XiPartieDeClasse->Creer(p);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauParties,
                                     const TypesDonneesSuppressionRessources &,
                                     const TypeEnsembleStatut &,
                                     TypeOptionOperationTableau) override {
        TBaseViVur &b = *BaseViVur();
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

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServicePartieDeClasse::IID));
    }
};

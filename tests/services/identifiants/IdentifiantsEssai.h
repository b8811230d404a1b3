#pragma once

// Both identifier services over a test base, with a source and two classes to name.

#include "services/identifiants/ServiceIdSourceIdentifiant.h"
#include "services/identifiants/ServiceSourceIdentifiant.h"

#include "school/BaseEcoleEssai.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include "core/services/ListeProxiesServicesInvocables.h"

struct TIdentifiantsEssai {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceSourceIdentifiant> Sources;
    TPtr<IServiceIdSourceIdentifiant> Ids;
    uint32_t Source = 0, ClasseA = 0, ClasseB = 0;

    TIdentifiantsEssai() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceSourceIdentifiant>(&Liste, Base.get());
        ::Creer<TServiceIdSourceIdentifiant>(&Liste, Base.get());
        Sources = Liste.GetService<IServiceSourceIdentifiant>();
        Ids = Liste.GetService<IServiceIdSourceIdentifiant>();
        Sources->Creer(QStringLiteral("Partenaire"), QStringLiteral("P1"), gsiPartenaire, Source);
        ClasseA = Base->CreerClasse(QStringLiteral("A"));
        ClasseB = Base->CreerClasse(QStringLiteral("B"));
    }
    ~TIdentifiantsEssai() {
        Sources.reset();
        Ids.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    TIdentifiantsEssai(const TIdentifiantsEssai &) = delete;
    TIdentifiantsEssai &operator=(const TIdentifiantsEssai &) = delete;

    static TypeLoginChiffre Id(const QString &ATexte) { return TypeLoginChiffre::Create(ATexte); }
    // The class's row for the source: 0 when none.
    uint32_t Ligne(uint32_t AClasse) const {
        return Base->XiIdSourceIdentifiant->NumeroDeRessource(Source, RP_Classe, AClasse);
    }
    QString Clair(uint32_t AClasse) const {
        return Base->XiIdSourceIdentifiant->IdentifiantDeRessource(AClasse, RP_Classe, Source);
    }
    bool JamaisRapproche(uint32_t AClasse) const {
        return Base->XiIdSourceIdentifiant->GetExistant(Ligne(AClasse)).JamaisRapproche;
    }
};

#pragma once

// The competence services' conversion work in a test base: each call is noted; the
// framework's update and a refusal are what the test sets. The grid move changes the
// level-to-pillar relation only, which is what the converters' tests look at.

#include "stored/contrats/ConversionCompetences.h"

#include "school/BaseEcoleEssai.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class TConversionCompetencesEssai : public TObjetInterfacable, public IConversionCompetences {
    TAV_INTERFACES(TConversionCompetencesEssai, TObjetInterfacable, IConversionCompetences)
public:
    explicit TConversionCompetencesEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // The calls in their order: "MAJ", "Transfert a b", "Classes n", "Grille p a n".
    QList<QString> Appels;
    std::function<void()> MiseAJour;
    // The call of that rank (from 0) raises.
    int32_t RangRefuse = -1;

    void MAJCompetences() override {
        Noter(QStringLiteral("MAJ"));
        if (MiseAJour) MiseAJour();
    }
    void TransfererDonneesDuPilierAVersLePilierB(uint32_t APilierA, uint32_t APilierB, bool,
                                                 bool ASupprimerPilierA) override {
        Noter(QStringLiteral("Transfert %1 %2").arg(APilierA).arg(APilierB));
        if (ASupprimerPilierA) FBase->XiPilierDeCompetence->Supprimer({APilierA});
    }
    void AffecterCompetencesParDefaut(std::span<const uint32_t> AClasses) override {
        Noter(QStringLiteral("Classes %1").arg(AClasses.size()));
    }
    void ModifierPalierPourLesEltsCompetenceDeGrille(uint32_t APilier, uint32_t AAncienPalier,
                                                     uint32_t ANouveauPalier) override {
        Noter(
            QStringLiteral("Grille %1 %2 %3").arg(APilier).arg(AAncienPalier).arg(ANouveauPalier));
        TXiRelationPalierPilierDeCompetence &r = *FBase->XiRelationPalierPilierDeCompetence;
        const uint32_t n =
            r.RelationDePalierEtReferentiel(AAncienPalier, GR_PilierDeCompetence, APilier);
        TypeRelationPalierPilierDeCompetence rel = *r.GetArticleExistant(n);
        rel.NumeroPalier = ANouveauPalier;
        rel.OrdreDansPalier = r.ProchainOrdreDansPalier(ANouveauPalier, GR_PilierDeCompetence);
        r.Modifier(n, rel);
    }

private:
    void Noter(const QString &AAppel) {
        Appels.append(AAppel);
        if (int32_t(Appels.size()) - 1 == RangRefuse) throw Exception(QStringLiteral("Refusé"));
    }
    TBaseEcoleEssai *FBase;
};

// Made and put into ABase's extensions; the base keeps it.
inline TConversionCompetencesEssai *DeclarerConversionCompetencesEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TConversionCompetencesEssai> service = Creer<TConversionCompetencesEssai>(&ABase);
    ABase.DictionnaireExtensions().AjouterExtension(IConversionCompetences::IID,
                                                    TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}

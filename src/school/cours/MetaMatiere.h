#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"

#include <QString>
#include <cstdint>

// A subject family (a national subject such as French or a first modern language), which
// the school's subjects are attached to.
struct TypeMetaMatiere {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    QString Libelle; // unique
    QString LibelleLong;
    TColor CouleurMeta;
    uint32_t Ordre; // display rank; OrdreIndefini until ranked
    bool EstLVE;
    bool EstAffichee;
    uint32_t NumeroPilierDeCompetence; // 0 allowed
    QString CodeBCN;                   // in the national nomenclature
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMetaMatiere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong), TAV_CHAMP(CouleurMeta),
                             TAV_CHAMP(Ordre), TAV_CHAMP(EstLVE), TAV_CHAMP(EstAffichee),
                             TAV_CHAMP(NumeroPilierDeCompetence), TAV_CHAMP(CodeBCN))

class TXiMetaMatiere_Base : public TXiClientServeur<TypeMetaMatiere> {
    TAV_CLASSE_XI(TXiMetaMatiere_Base, TXiClientServeur_)
public:
    explicit TXiMetaMatiere_Base(TXiPilierDeCompetence &APiliers);

    void DeclarerReferencements() override;

protected:
    TXiPilierDeCompetence &FPiliers;
    TIndexComparaison<TypeMetaMatiere> *FIndexLibelle;
    TIndexComparaison<TypeMetaMatiere> *FIndexOrdreLibelle;
    // The predefined families, one per origin.
    TIndexComparaison<TypeMetaMatiere> *FIndexOrigine;
    TIndexComparaison<TypeMetaMatiere> *FIndexLibelleSansCasse;
    TIndexComparaison<TypeMetaMatiere> *FIndexPilier;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
    TAV_CLASSE_XI(TXiMetaMatiere, TXiMetaMatiere_Base)
public:
    static constexpr uint32_t OrdreIndefini = 0xFFFFFFFF;
    static constexpr TColor CouleurParDefaut = CouleurRGB(255, 255, 0);

    explicit TXiMetaMatiere(TXiPilierDeCompetence &APiliers);

    // A user's family, not yet ranked, shown, yellow.
    void ValeursParDefautDe(TypeMetaMatiere &ARecord) const override;
    // Renames the label refused by the label key.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;
    // The user's families and "Non désignée".
    bool EstModifiable(uint32_t ANumero) const override;
    // As EstModifiable, except that the Italian distribution may delete every family.
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // 0 for OCMM_Utilisateur.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const;
    uint32_t NumeroMetaMatiereHistoireGeographie() const;
    uint32_t NumeroMetaMatiereNonDesignee() const;
    uint32_t NumeroMetaMatiereEPI() const;
    uint32_t NumeroMetaMatiereAP() const;
    uint32_t NumeroMetaMatiereLV3() const;
    uint32_t NumeroMetaMatiereLV4() const;
    uint32_t NumeroMetaMatiereDesignArtsAppliques() const;
    uint32_t NumeroMetaMatiereDesignArtsAppliquesLV1() const;
    uint32_t NumeroMetaMatiereDNLSections() const;
    TCardinalDynArray MetaMatieresDePilier(uint32_t APilier) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumero(const QString &ALibelle, bool AApproche) const;
    TCardinalDynArray MetaMatieresDeLibelle(const QString &ALibelle, bool AApproche) const;
    // The family an imported label stands for: a predefined family before a user's of the
    // same label, a studied language replaced by its "LV" family.
    uint32_t NumeroMetaMatierePourLibelle(const QString &ALibelle) const;
    // With AAvecNonDesignee, "Non désignée" reads as the transversal competences.
    QString LibelleDeMetaMatiere(uint32_t ANumero, bool AAvecNonDesignee) const;
    // At most AMaximum characters when AMaximum is above 0, trimmed.
    QString LibelleTronque(uint32_t ANumero, bool AAvecNonDesignee, int32_t AMaximum) const;
    QString GetLibelleLong(uint32_t ANumero) const;
    TypeOrigineCreationMetaMatiere OrigineCreation(uint32_t ANumero) const;
    bool EstLVE(uint32_t ANumero) const;
    // With AChercherHomonymes, an empty code is taken from the first other family of the
    // same label (case and accents ignored) that has one, in number order.
    QString CodeBCNDeMetaMatiere(uint32_t ANumero, bool AChercherHomonymes) const;
    bool EstLangueEtudiee(uint32_t ANumero) const;
    bool EstLangueRenforcee(uint32_t ANumero) const;
    bool EstDNL(uint32_t ANumero) const;
    bool EstHistoireDesArts(uint32_t ANumero) const;
    // In display order.
    TCardinalDynArray MetaMatieresLVE() const;
    // The family's rank in display order from 1; 0 when absent.
    int32_t RangAffichage(uint32_t ANumero) const { return FIndexAffichage->Rang(ANumero); }
    // Through the checked write; nothing for a missing family.
    void SetOrdre(uint32_t ANumero, uint32_t AOrdre);
    // Every rank is 0 or OrdreIndefini.
    bool TousOrdresIndefinis() const;
    // Without AForcer, while some family is ranked, only the unranked ones take their
    // position in rank-then-label order; otherwise every family takes its position in
    // display order. Positions count from 1.
    void NormaliserOrdres(bool AForcer);

private:
    // "Non désignée" first, then by label in the string sort.
    TIndexComparaison<TypeMetaMatiere> *FIndexAffichage;
};

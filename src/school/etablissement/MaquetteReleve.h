#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/EnteteEtSignatures.h"
#include "school/etablissement/EsthetiqueReleve.h"
#include "school/etablissement/OrigineCreationMaquetteReleve.h"
#include "school/etablissement/Signature.h"
#include "school/types/AffichageDestinataire.h"

#include <QString>
#include <cstdint>

// The layout of a pupil's grade sheet for a period; a class names the one it prints with.
struct TypeMaquetteReleve {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    QString Libelle;           // unique
    QString TitreReleve;       // "<<Période>>" stands for the period
    QString TitreDevoirBareme; // "<<Barème>>" stands for the scale
    bool AfficherEnteteEtablissement;
    QString NomEntete;
    bool AfficherNaissance;
    bool AfficherRegime;
    bool AfficherEtabPrecedent;
    bool AfficherVilleEtabPrecedent;
    bool AfficherPhotoEleve;
    bool AfficherNoNational;
    bool AfficherRedoublant;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherDate;
    bool AfficherProfPrincipal;
    bool AfficherConseilDeClasse;
    bool AfficherCadreAdresse;
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireFormatEnveloppe;
    bool DestinataireNomPlusPrenom;
    bool Afficher2ndPrenom;
    bool AfficherMention;
    QString TexteMention;
    bool AjoutMentionNoDePage;
    bool AfficherCommentaire;
    bool AfficherCoefficients;
    bool AfficherDateDevoir;
    bool AfficherMoyenneGenerale;
    bool AfficherMoyenneClasse;
    bool AfficherClassement;
    bool AfficherMoyenneDevoirs;
    bool AfficheMoyennesInfEtSup;
    bool AfficheMoyennesAnneeEtPeriode;
    bool AfficherAppreciations;
    bool AfficherAppreciationParSousService;
    bool AfficherAbsence;
    bool AfficherHCoursManquees;
    bool AfficherAbsenceInjustifiees;
    bool AfficherRetard;
    bool AfficherRetardsInjustifies;
    bool AfficherPunition;
    bool AfficherSanction;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherNomSignataire;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t NumeroSignature1; // 0 allowed
    uint32_t NumeroSignature2; // 0 allowed
    uint32_t NumeroSignature3; // 0 allowed
    bool OrientationPortrait;  // landscape when false
    QString NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t NumeroEntete; // never 0
    bool MettreEnGrasColonneMoyenneEleve;
    bool GriserColonneMoyenneEleve;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeMaquetteReleve, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
    TAV_CHAMP(TitreReleve), TAV_CHAMP(TitreDevoirBareme), TAV_CHAMP(AfficherEnteteEtablissement),
    TAV_CHAMP(NomEntete), TAV_CHAMP(AfficherNaissance), TAV_CHAMP(AfficherRegime),
    TAV_CHAMP(AfficherEtabPrecedent), TAV_CHAMP(AfficherVilleEtabPrecedent),
    TAV_CHAMP(AfficherPhotoEleve), TAV_CHAMP(AfficherNoNational), TAV_CHAMP(AfficherRedoublant),
    TAV_CHAMP(AfficherEffectif), TAV_CHAMP(AfficherMEF), TAV_CHAMP(AfficherDate),
    TAV_CHAMP(AfficherProfPrincipal), TAV_CHAMP(AfficherConseilDeClasse),
    TAV_CHAMP(AfficherCadreAdresse), TAV_CHAMP(AfficherDestinataire),
    TAV_CHAMP(DestinataireFormatEnveloppe), TAV_CHAMP(DestinataireNomPlusPrenom),
    TAV_CHAMP(Afficher2ndPrenom), TAV_CHAMP(AfficherMention), TAV_CHAMP(TexteMention),
    TAV_CHAMP(AjoutMentionNoDePage), TAV_CHAMP(AfficherCommentaire),
    TAV_CHAMP(AfficherCoefficients), TAV_CHAMP(AfficherDateDevoir),
    TAV_CHAMP(AfficherMoyenneGenerale), TAV_CHAMP(AfficherMoyenneClasse),
    TAV_CHAMP(AfficherClassement), TAV_CHAMP(AfficherMoyenneDevoirs),
    TAV_CHAMP(AfficheMoyennesInfEtSup), TAV_CHAMP(AfficheMoyennesAnneeEtPeriode),
    TAV_CHAMP(AfficherAppreciations), TAV_CHAMP(AfficherAppreciationParSousService),
    TAV_CHAMP(AfficherAbsence), TAV_CHAMP(AfficherHCoursManquees),
    TAV_CHAMP(AfficherAbsenceInjustifiees), TAV_CHAMP(AfficherRetard),
    TAV_CHAMP(AfficherRetardsInjustifies), TAV_CHAMP(AfficherPunition), TAV_CHAMP(AfficherSanction),
    TAV_CHAMP(AfficherNombreAbsence), TAV_CHAMP(AfficherNombreAbsenceInternat),
    TAV_CHAMP(AfficherNombreAbsenceDemiPension), TAV_CHAMP(AfficherCachetEtablissement),
    TAV_CHAMP(AfficherAppreciationPiedDeReleve), TAV_CHAMP(AppliquerOrdreMatiereBulletin),
    TAV_CHAMP(AfficherNomSignataire), TAV_CHAMP(AfficherNomCoSignataire),
    TAV_CHAMP(NomCoSignataire), TAV_CHAMP(AfficherNomSignataire3), TAV_CHAMP(NomSignataire3),
    TAV_CHAMP(NumeroSignature1), TAV_CHAMP(NumeroSignature2), TAV_CHAMP(NumeroSignature3),
    TAV_CHAMP(OrientationPortrait), TAV_CHAMP(NomSignataire),
    TAV_CHAMP_INDEXE(EsthetiqueReleve, TypeBlocsPiedDeReleve), TAV_CHAMP(AfficherCompetences),
    TAV_CHAMP(AfficherItemsValides), TAV_CHAMP(AfficherEvaluations), TAV_CHAMP(NumeroEntete),
    TAV_CHAMP(MettreEnGrasColonneMoyenneEleve), TAV_CHAMP(GriserColonneMoyenneEleve))

class TXiMaquetteReleve_Base : public TXiClientServeur<TypeMaquetteReleve> {
    TAV_CLASSE_XI(TXiMaquetteReleve_Base, TXiClientServeur_)
public:
    TXiMaquetteReleve_Base(TXiEntete &AEntetes, TXiSignature &ASignatures);

    void DeclarerReferencements() override;

protected:
    TXiEntete &FEntetes;
    TXiSignature &FSignatures;
    TIndexComparaison<TypeMaquetteReleve> *FIndexLibelle;
    // The standard template alone.
    TIndexComparaison<TypeMaquetteReleve> *FIndexOrigine;
    TClesEnteteEtSignatures<TypeMaquetteReleve> FClesEnteteEtSignatures;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
    TAV_CLASSE_XI(TXiMaquetteReleve, TXiMaquetteReleve_Base)
public:
    TXiMaquetteReleve(TXiEntete &AEntetes, TXiSignature &ASignatures)
        : TXiMaquetteReleve_Base(AEntetes, ASignatures), FMaquetteStandard(*this) {}

    // Only an existing template of the user's.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Texts in the interface language at the call, the headers' default header.
    void ValeursParDefautDe(TypeMaquetteReleve &ARecord) const override;

    // The grade-sheet template of a new class; 0 until the initial-rows step sets it.
    uint32_t NumeroMaquetteStandard() const { return FMaquetteStandard; }
    void SetNumeroMaquetteStandard(uint32_t AMaquette) { FMaquetteStandard = AMaquette; }
    // The label the standard template is created with ("Standard").
    static QString LibelleMaquetteStandard();

    // In index order.
    TCardinalDynArray MaquettesAvecSignature1(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(1, ASignature);
    }
    TCardinalDynArray MaquettesAvecSignature2(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(2, ASignature);
    }
    TCardinalDynArray MaquettesAvecSignature3(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(3, ASignature);
    }

    static constexpr TColor CouleurFondParDefaut = CouleurRGB(255, 255, 255);

private:
    // Follows rollbacks, 0 after Vider or once its row is deleted: a stale number would give
    // new classes an unrelated template, or none.
    TCelluleTransactionnelle FMaquetteStandard;
};

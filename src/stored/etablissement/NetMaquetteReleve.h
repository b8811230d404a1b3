#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/MaquetteReleve.h"

#include <QString>

#include <cstdint>

// "MAQUETTERELEVE": the grade-report templates, their header required, their three signatures
// optional; the two footer blocks' look kept in the order of their enumeration.
struct TypeNetMaquetteReleve {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    QString Libelle;
    QString TitreReleve;
    QString TitreDevoirBareme;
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
    bool MettreEnGrasColonneMoyenneEleve;
    bool GriserColonneMoyenneEleve;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    QString NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t IdentEntete;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetMaquetteReleve, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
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
    TAV_CHAMP(MettreEnGrasColonneMoyenneEleve), TAV_CHAMP(GriserColonneMoyenneEleve),
    TAV_CHAMP(AfficheMoyennesInfEtSup), TAV_CHAMP(AfficheMoyennesAnneeEtPeriode),
    TAV_CHAMP(AfficherAppreciations), TAV_CHAMP(AfficherAppreciationParSousService),
    TAV_CHAMP(AfficherAbsence), TAV_CHAMP(AfficherHCoursManquees),
    TAV_CHAMP(AfficherAbsenceInjustifiees), TAV_CHAMP(AfficherRetard),
    TAV_CHAMP(AfficherRetardsInjustifies), TAV_CHAMP(AfficherPunition), TAV_CHAMP(AfficherSanction),
    TAV_CHAMP(AfficherAppreciationPiedDeReleve), TAV_CHAMP(AppliquerOrdreMatiereBulletin),
    TAV_CHAMP(AfficherNomSignataire), TAV_CHAMP(OrientationPortrait), TAV_CHAMP(NomSignataire),
    TAV_CHAMP_INDEXE(EsthetiqueReleve, TypeBlocsPiedDeReleve), TAV_CHAMP(AfficherNombreAbsence),
    TAV_CHAMP(AfficherNombreAbsenceInternat), TAV_CHAMP(AfficherNombreAbsenceDemiPension),
    TAV_CHAMP(AfficherCachetEtablissement), TAV_CHAMP(AfficherNomCoSignataire),
    TAV_CHAMP(NomCoSignataire), TAV_CHAMP(AfficherNomSignataire3), TAV_CHAMP(NomSignataire3),
    TAV_CHAMP(IdentSignature1), TAV_CHAMP(IdentSignature2), TAV_CHAMP(IdentSignature3),
    TAV_CHAMP(AfficherCompetences), TAV_CHAMP(AfficherItemsValides), TAV_CHAMP(AfficherEvaluations),
    TAV_CHAMP(IdentEntete))

// Below 26: neither the bold nor the grey column of the pupil's average.
struct TypeNetMaquetteReleveVuzAvant26_0_0 {
    uint32_t Ident;
    TypeOrigineCreationMaquetteReleve OrigineCreation;
    QString Libelle;
    QString TitreReleve;
    QString TitreDevoirBareme;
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
    bool AfficherAppreciationPiedDeReleve;
    bool AppliquerOrdreMatiereBulletin;
    bool AfficherNomSignataire;
    bool OrientationPortrait;
    QString NomSignataire;
    TypeParamEsthetiqueReleve EsthetiqueReleve;
    bool AfficherNombreAbsence;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    bool AfficherCompetences;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    uint32_t IdentEntete;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetMaquetteReleveVuzAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
    TAV_CHAMP(Libelle), TAV_CHAMP(TitreReleve), TAV_CHAMP(TitreDevoirBareme),
    TAV_CHAMP(AfficherEnteteEtablissement), TAV_CHAMP(NomEntete), TAV_CHAMP(AfficherNaissance),
    TAV_CHAMP(AfficherRegime), TAV_CHAMP(AfficherEtabPrecedent),
    TAV_CHAMP(AfficherVilleEtabPrecedent), TAV_CHAMP(AfficherPhotoEleve),
    TAV_CHAMP(AfficherNoNational), TAV_CHAMP(AfficherRedoublant), TAV_CHAMP(AfficherEffectif),
    TAV_CHAMP(AfficherMEF), TAV_CHAMP(AfficherDate), TAV_CHAMP(AfficherProfPrincipal),
    TAV_CHAMP(AfficherConseilDeClasse), TAV_CHAMP(AfficherCadreAdresse),
    TAV_CHAMP(AfficherDestinataire), TAV_CHAMP(DestinataireFormatEnveloppe),
    TAV_CHAMP(DestinataireNomPlusPrenom), TAV_CHAMP(Afficher2ndPrenom), TAV_CHAMP(AfficherMention),
    TAV_CHAMP(TexteMention), TAV_CHAMP(AjoutMentionNoDePage), TAV_CHAMP(AfficherCommentaire),
    TAV_CHAMP(AfficherCoefficients), TAV_CHAMP(AfficherDateDevoir),
    TAV_CHAMP(AfficherMoyenneGenerale), TAV_CHAMP(AfficherMoyenneClasse),
    TAV_CHAMP(AfficherClassement), TAV_CHAMP(AfficherMoyenneDevoirs),
    TAV_CHAMP(AfficheMoyennesInfEtSup), TAV_CHAMP(AfficheMoyennesAnneeEtPeriode),
    TAV_CHAMP(AfficherAppreciations), TAV_CHAMP(AfficherAppreciationParSousService),
    TAV_CHAMP(AfficherAbsence), TAV_CHAMP(AfficherHCoursManquees),
    TAV_CHAMP(AfficherAbsenceInjustifiees), TAV_CHAMP(AfficherRetard),
    TAV_CHAMP(AfficherRetardsInjustifies), TAV_CHAMP(AfficherPunition), TAV_CHAMP(AfficherSanction),
    TAV_CHAMP(AfficherAppreciationPiedDeReleve), TAV_CHAMP(AppliquerOrdreMatiereBulletin),
    TAV_CHAMP(AfficherNomSignataire), TAV_CHAMP(OrientationPortrait), TAV_CHAMP(NomSignataire),
    TAV_CHAMP_INDEXE(EsthetiqueReleve, TypeBlocsPiedDeReleve), TAV_CHAMP(AfficherNombreAbsence),
    TAV_CHAMP(AfficherNombreAbsenceInternat), TAV_CHAMP(AfficherNombreAbsenceDemiPension),
    TAV_CHAMP(AfficherCachetEtablissement), TAV_CHAMP(AfficherNomCoSignataire),
    TAV_CHAMP(NomCoSignataire), TAV_CHAMP(AfficherNomSignataire3), TAV_CHAMP(NomSignataire3),
    TAV_CHAMP(IdentSignature1), TAV_CHAMP(IdentSignature2), TAV_CHAMP(IdentSignature3),
    TAV_CHAMP(AfficherCompetences), TAV_CHAMP(AfficherItemsValides), TAV_CHAMP(AfficherEvaluations),
    TAV_CHAMP(IdentEntete))

class TNetMaquetteReleve : public TNetViVurType<TypeMaquetteReleve, TypeNetMaquetteReleve> {
    TAV_CLASSE(TNetMaquetteReleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMaquetteReleve &ANet,
                            TypeMaquetteReleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMaquetteReleve &AArticle,
                          TypeNetMaquetteReleve &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMaquetteReleveVuzAvant26_0_0
    : public TNetViVurTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVuzAvant26_0_0> {
    TAV_CLASSE(TNetMaquetteReleveVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetMaquetteReleveVuzAvant26_0_0 &ANet,
                            TypeMaquetteReleve &AArticle, uint8_t AFlag) override;
};

// The standard template: found by its origin, else a template of its label ("Standard") given
// the origin, else created; its number (0 when only checking and there is none) becomes the
// table's standard template.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurMaquetteReleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

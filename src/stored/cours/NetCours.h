#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/Cours.h"

#include <QSet>

#include <cstdint>

// "COURS": the timetable's courses. The domains are stored as their 64-bit cycle sets; the
// father course, the working flags (in domain, extracted, families, old place, service,
// heterogeneity) and the automatic-alternance flag are not stored: reading makes the father
// link again from the course relations and the alternance flag from the alternances.
struct TypeNetCours {
    uint32_t Ident;
    uint32_t IdentificateurBaseTav;
    uint32_t IdentTAV;
    TypeStatutCours StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    TypeStatusExportationDorvane StatusExportationDorvane;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouSouple;
    bool EstPermanence;
    uint32_t PlaceMiseEnAttente;
    uint32_t DernierePlaceConnue;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetCours, TAV_CHAMP(Ident), TAV_CHAMP(IdentificateurBaseTav), TAV_CHAMP(IdentTAV),
    TAV_CHAMP(StatutCours), TAV_CHAMP(ChoixSemaine), TAV_CHAMP(DomaineCours),
    TAV_CHAMP(DomainePotentiel), TAV_CHAMP(DomaineAppel), TAV_CHAMP(DomaineAppelSaisieProprietaire),
    TAV_CHAMP(Place), TAV_CHAMP(Duree), TAV_CHAMP(IdentLibelle), TAV_CHAMP(Etat),
    TAV_CHAMP(Periode), TAV_CHAMP(RaisonEchec), TAV_CHAMP(ModeRepartition),
    TAV_CHAMP(ModeRepartitionReel), TAV_CHAMP(Parente), TAV_CHAMP(IdentifiantCours),
    TAV_CHAMP(ModaliteDElection), TAV_CHAMP(AvecInterClasse), TAV_CHAMP(Fractionnable),
    TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentSite), TAV_CHAMP(IdentPonderation),
    TAV_CHAMP(IdentAlternance), TAV_CHAMP(IdentModalite), TAV_CHAMP(IdentCalendrier),
    TAV_CHAMP(CoursFilsVolatiles), TAV_CHAMP(StatusExportationDorvane),
    TAV_CHAMP(StatutExportationSTSWEB), TAV_CHAMP(CoEnseignement), TAV_CHAMP(PersonnaliseForce),
    TAV_CHAMP(ImpressionMonoBloc), TAV_CHAMP(ImpressionSeancesProfs), TAV_CHAMP(VerrouSouple),
    TAV_CHAMP(EstPermanence), TAV_CHAMP(PlaceMiseEnAttente), TAV_CHAMP(DernierePlaceConnue))

// Below 27: the soft lock was the yellow lock; no place on hold, no last known place.
struct TypeNetCoursAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentificateurBaseTav;
    uint32_t IdentTAV;
    TypeStatutCours StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    TypeStatusExportationDorvane StatusExportationDorvane;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouJaune;
    bool EstPermanence;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetCoursAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentificateurBaseTav),
    TAV_CHAMP(IdentTAV), TAV_CHAMP(StatutCours), TAV_CHAMP(ChoixSemaine), TAV_CHAMP(DomaineCours),
    TAV_CHAMP(DomainePotentiel), TAV_CHAMP(DomaineAppel), TAV_CHAMP(DomaineAppelSaisieProprietaire),
    TAV_CHAMP(Place), TAV_CHAMP(Duree), TAV_CHAMP(IdentLibelle), TAV_CHAMP(Etat),
    TAV_CHAMP(Periode), TAV_CHAMP(RaisonEchec), TAV_CHAMP(ModeRepartition),
    TAV_CHAMP(ModeRepartitionReel), TAV_CHAMP(Parente), TAV_CHAMP(IdentifiantCours),
    TAV_CHAMP(ModaliteDElection), TAV_CHAMP(AvecInterClasse), TAV_CHAMP(Fractionnable),
    TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentSite), TAV_CHAMP(IdentPonderation),
    TAV_CHAMP(IdentAlternance), TAV_CHAMP(IdentModalite), TAV_CHAMP(IdentCalendrier),
    TAV_CHAMP(CoursFilsVolatiles), TAV_CHAMP(StatusExportationDorvane),
    TAV_CHAMP(StatutExportationSTSWEB), TAV_CHAMP(CoEnseignement), TAV_CHAMP(PersonnaliseForce),
    TAV_CHAMP(ImpressionMonoBloc), TAV_CHAMP(ImpressionSeancesProfs), TAV_CHAMP(VerrouJaune),
    TAV_CHAMP(EstPermanence))

// The statuses below 26: cancelled courses and study supervisions had statuses of their own.
enum TypeStatutCoursAvant26_0_0 : uint8_t {
    AV26_EnseignementNormal,
    AV26_ConseilDeClasse,
    AV26_EnseignementRemplacement,
    AV26_EnseignementAnnule,
    AV26_EnseignementPermanence,
    AV26_EnseignementHistorique
};
TAV_INFO_TYPE_ENUMERATION(TypeStatutCoursAvant26_0_0, u"AV26_EnseignementNormal",
                          u"AV26_ConseilDeClasse", u"AV26_EnseignementRemplacement",
                          u"AV26_EnseignementAnnule", u"AV26_EnseignementPermanence",
                          u"AV26_EnseignementHistorique")

// A one-byte set of flags no longer kept; read and dropped.
using TypeInfosCoursAvant26 = TEnsembleDe<uint8_t, 0, 7>;
TAV_INFO_TYPE_ENSEMBLE(TypeInfosCoursAvant26, void, 0, 7)

struct TypeNetCoursAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentificateurBaseTav;
    uint32_t IdentTAV;
    TypeStatutCoursAvant26_0_0 StatutCours;
    TypeChoixSemaine ChoixSemaine;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;
    uint32_t Place;
    uint32_t Duree;
    uint32_t IdentLibelle;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeRaisonEchec RaisonEchec;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeParenteCours Parente;
    uint32_t IdentifiantCours;
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    TypeInfosCoursAvant26 InfosCours;
    bool Fractionnable;
    uint32_t IdentMatiere;
    uint32_t IdentSite;
    uint32_t IdentPonderation;
    uint32_t IdentAlternance;
    uint32_t IdentModalite;
    uint32_t IdentCalendrier;
    bool CoursFilsVolatiles;
    TypeStatusExportationDorvane StatusExportationDorvane;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouJaune;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetCoursAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentificateurBaseTav),
    TAV_CHAMP(IdentTAV), TAV_CHAMP(StatutCours), TAV_CHAMP(ChoixSemaine), TAV_CHAMP(DomaineCours),
    TAV_CHAMP(DomainePotentiel), TAV_CHAMP(DomaineAppel), TAV_CHAMP(DomaineAppelSaisieProprietaire),
    TAV_CHAMP(Place), TAV_CHAMP(Duree), TAV_CHAMP(IdentLibelle), TAV_CHAMP(Etat),
    TAV_CHAMP(Periode), TAV_CHAMP(RaisonEchec), TAV_CHAMP(ModeRepartition),
    TAV_CHAMP(ModeRepartitionReel), TAV_CHAMP(Parente), TAV_CHAMP(IdentifiantCours),
    TAV_CHAMP(ModaliteDElection), TAV_CHAMP(AvecInterClasse), TAV_CHAMP(InfosCours),
    TAV_CHAMP(Fractionnable), TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentSite),
    TAV_CHAMP(IdentPonderation), TAV_CHAMP(IdentAlternance), TAV_CHAMP(IdentModalite),
    TAV_CHAMP(IdentCalendrier), TAV_CHAMP(CoursFilsVolatiles), TAV_CHAMP(StatusExportationDorvane),
    TAV_CHAMP(StatutExportationSTSWEB), TAV_CHAMP(CoEnseignement), TAV_CHAMP(PersonnaliseForce),
    TAV_CHAMP(ImpressionMonoBloc), TAV_CHAMP(ImpressionSeancesProfs), TAV_CHAMP(VerrouJaune))

// The status of a course below 26: a cancelled course is historical, a study supervision a
// replacement (the caller marks it a permanence); an unknown value a normal course.
TypeStatutCours StatutCoursDepuisAvant26(uint8_t AStatut);

// What every layout does once a course is read, and once the whole table is.
namespace CoursLus {
// A course other than a child is its own father; a child takes the father its relation
// names when that father is read already and is no child; the table's highest course
// identifier is raised to the row's.
void ApresLecture(TBaseViVur *ABase, uint32_t ANumero);
// The father of every child, one lookup each (no walk up a chain: a damaged file may name a
// child, the course itself or a cycle): the father its relation names, or 0 with an error
// when that father is itself a child; a child without a relation keeps 0. (The automatic
// alternance flag is the conversion's, as a creation sets it.) The children of AInchanges (whose
// relation the course relations refused) are left as they are, without an error.
void ReparerPeres(TNetViVur &ATable, TPtr<IErreur> &AErreurs,
                  const QSet<uint32_t> &AInchanges = {});
} // namespace CoursLus

class TNetCours : public TNetViVurType<TypeCours, TypeNetCours> {
    TAV_CLASSE(TNetCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;
    // A row made or changed through the table: its identifier raises the table's, and a row
    // without a father gets its relation's (or itself) and the automatic-alternance flag.
    void ApresCreationArticle(uint32_t ANumero) override;
    void ApresModificationArticle(uint32_t ANumero) override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCours &ANet, TypeCours &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCours &AArticle, TypeNetCours &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

class TNetCoursVuzAvant27_0_0 : public TNetViVurTypeAncien<TypeCours, TypeNetCoursAvant27_0_0> {
    TAV_CLASSE(TNetCoursVuzAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoursAvant27_0_0 &ANet,
                            TypeCours &AArticle, uint8_t AFlag) override;
};

class TNetCoursVuzAvant26_0_0 : public TNetViVurTypeAncien<TypeCours, TypeNetCoursAvant26_0_0> {
    TAV_CLASSE(TNetCoursVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoursAvant26_0_0 &ANet,
                            TypeCours &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, always in the others; two older layouts.
struct TInstanciateurCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

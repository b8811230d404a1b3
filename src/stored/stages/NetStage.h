/*
 * Declares the four layouts an internship agreement has had on file and the classes that convert
 * them. Each struct matches a range of versions, and each has its own thin class over a shared
 * template that reads any of them into the same in-memory type. Only the class of the current
 * layout adds the writing side. The older structs describe files that already exist, so a new
 * field belongs in a new layout and a new bound in the factory, not in them.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/stages/Stage.h"

#include <QString>

#include <cstdint>

// "STAGE": a pupil's internship agreement (the pupil required; its session, offer, company,
// subject, earlier session and currency optional), the weekly hours stored whole.
struct TypeNetStage {
    uint32_t Ident;
    // The one link that must be present; the conversions ask for it as required.
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    QString SujetDetaille;
    QString ModalitesConcertation;
    QString Objectifs;
    QString ActivitesPrevues;
    QString CompetencesVisees;
    QString ModalitesEvaluation;
    QString Commentaire;
    TDateTime DateInterruption;
    // Points into the table of past periods, separate from IdentSessionDeStage, which points into
    // that of current ones.
    uint32_t IdentSessionStageHistorique;
    TypeOptionsStage Options;
    TypeHoraireHebdomadaireStage HorairesHebdomadaires;
    bool ParticipationFraisStage;
    bool Derogation;
    // Goes with IdentDevise, which gives its currency. Both are absent below 27, where reading
    // sets the amount to 0 and the currency to none.
    double Remuneration;
    uint32_t IdentDevise;
    // Found in this layout alone; reading an older one clears the text.
    QString ObservationEvaluationEleve;
    // A set, so that each signature is recorded by itself. The older layouts hold
    // SignatureConvention in its place.
    TypesEtatConventionStage EtatsConvention;
    // Replaces the single ReceptionAttestation and can hold several kinds of document at once.
    TypesDocumentsReceptionnes DocumentsReceptionnes;
};
// Repeats the fields of the struct in the same order, with a macro of its own for the date. A
// field added to the struct needs an entry here as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStage, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentSessionDeStage), TAV_CHAMP(IdentOffreDeStage),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(ModalitesConcertation),
                             TAV_CHAMP(Objectifs), TAV_CHAMP(ActivitesPrevues),
                             TAV_CHAMP(CompetencesVisees), TAV_CHAMP(ModalitesEvaluation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP_DATE(DateInterruption),
                             TAV_CHAMP(IdentSessionStageHistorique), TAV_CHAMP(Options),
                             TAV_CHAMP(HorairesHebdomadaires), TAV_CHAMP(ParticipationFraisStage),
                             TAV_CHAMP(Derogation), TAV_CHAMP(Remuneration), TAV_CHAMP(IdentDevise),
                             TAV_CHAMP(ObservationEvaluationEleve), TAV_CHAMP(EtatsConvention),
                             TAV_CHAMP(DocumentsReceptionnes))

// From 27 up to 2017: one Boolean for both signatures, one for the certificate, no
// observation of the pupil's evaluation.
struct TypeNetStageAvant2017 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    QString SujetDetaille;
    QString ModalitesConcertation;
    QString Objectifs;
    QString ActivitesPrevues;
    QString CompetencesVisees;
    QString ModalitesEvaluation;
    QString Commentaire;
    // Means both signatures at once: reading turns true into the pair of company and pupil, and
    // false into no signature, so a half-signed agreement cannot be expressed.
    bool SignatureConvention;
    TDateTime DateInterruption;
    uint32_t IdentSessionStageHistorique;
    TypeOptionsStage Options;
    TypeHoraireHebdomadaireStage HorairesHebdomadaires;
    bool ParticipationFraisStage;
    // Covers the certificate only; true is read as a set of one document.
    bool ReceptionAttestation;
    bool Derogation;
    double Remuneration;
    uint32_t IdentDevise;
};
// Must keep the order and the fields that 27 introduced, even though the current layout places its
// fields differently.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetStageAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentSessionDeStage),
    TAV_CHAMP(IdentOffreDeStage), TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentSujetDeStage),
    TAV_CHAMP(SujetDetaille), TAV_CHAMP(ModalitesConcertation), TAV_CHAMP(Objectifs),
    TAV_CHAMP(ActivitesPrevues), TAV_CHAMP(CompetencesVisees), TAV_CHAMP(ModalitesEvaluation),
    TAV_CHAMP(Commentaire), TAV_CHAMP(SignatureConvention), TAV_CHAMP_DATE(DateInterruption),
    TAV_CHAMP(IdentSessionStageHistorique), TAV_CHAMP(Options), TAV_CHAMP(HorairesHebdomadaires),
    TAV_CHAMP(ParticipationFraisStage), TAV_CHAMP(ReceptionAttestation), TAV_CHAMP(Derogation),
    TAV_CHAMP(Remuneration), TAV_CHAMP(IdentDevise))

// From 26 up to 27: no remuneration nor currency.
struct TypeNetStageVuzAvant27_0_0 {
    // Starts like the layout that follows it and stops at Derogation, so the template finds
    // neither an amount nor a currency and leaves both empty.
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    QString SujetDetaille;
    QString ModalitesConcertation;
    QString Objectifs;
    QString ActivitesPrevues;
    QString CompetencesVisees;
    QString ModalitesEvaluation;
    QString Commentaire;
    bool SignatureConvention;
    TDateTime DateInterruption;
    uint32_t IdentSessionStageHistorique;
    TypeOptionsStage Options;
    TypeHoraireHebdomadaireStage HorairesHebdomadaires;
    // Its presence is what the template tests to decide whether the fields introduced at 26 can be
    // read, so renaming it would make the three of them silently read as empty.
    bool ParticipationFraisStage;
    bool ReceptionAttestation;
    bool Derogation;
};
// Ends at Derogation, matching the struct; the amount and currency must not be listed, as files of
// these versions do not hold them.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStageVuzAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentSessionDeStage), TAV_CHAMP(IdentOffreDeStage),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(ModalitesConcertation),
                             TAV_CHAMP(Objectifs), TAV_CHAMP(ActivitesPrevues),
                             TAV_CHAMP(CompetencesVisees), TAV_CHAMP(ModalitesEvaluation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(SignatureConvention),
                             TAV_CHAMP_DATE(DateInterruption),
                             TAV_CHAMP(IdentSessionStageHistorique), TAV_CHAMP(Options),
                             TAV_CHAMP(HorairesHebdomadaires), TAV_CHAMP(ParticipationFraisStage),
                             TAV_CHAMP(ReceptionAttestation), TAV_CHAMP(Derogation))

// Below 26: the record ends with the weekly hours.
struct TypeNetStageVuzAvant26_0_0 {
    // The shortest layout: cost sharing, received documents and exemption are all missing, and the
    // template reads them as false or as an empty set.
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    QString SujetDetaille;
    QString ModalitesConcertation;
    QString Objectifs;
    QString ActivitesPrevues;
    QString CompetencesVisees;
    QString ModalitesEvaluation;
    QString Commentaire;
    // Still present in this oldest layout, so the signatures are recovered from files of any
    // version.
    bool SignatureConvention;
    TDateTime DateInterruption;
    uint32_t IdentSessionStageHistorique;
    TypeOptionsStage Options;
    TypeHoraireHebdomadaireStage HorairesHebdomadaires;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStageVuzAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentSessionDeStage), TAV_CHAMP(IdentOffreDeStage),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(IdentSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(ModalitesConcertation),
                             TAV_CHAMP(Objectifs), TAV_CHAMP(ActivitesPrevues),
                             TAV_CHAMP(CompetencesVisees), TAV_CHAMP(ModalitesEvaluation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(SignatureConvention),
                             TAV_CHAMP_DATE(DateInterruption),
                             TAV_CHAMP(IdentSessionStageHistorique), TAV_CHAMP(Options),
                             TAV_CHAMP(HorairesHebdomadaires))

// Every layout reads alike: what a layout lacks takes its empty value, and the older
// Booleans become the sets (a signed agreement: both signatures; a certificate received).
template <class TNet> class TNetStage_Base : public TNetViVurType<TypeStage, TNet> {
public:
    using TNetViVurType<TypeStage, TNet>::TNetViVurType;

protected:
    // Defined in the source file, with one explicit instance for each of the four layouts; using
    // it with another record type needs a further instance there.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, TypeStage &AArticle,
                            uint8_t) override;
};

class TNetStage : public TNetStage_Base<TypeNetStage> {
    // The declared parent is TNetViVur, not the template in between. The three older classes do
    // the same.
    TAV_CLASSE(TNetStage, TNetViVur)
public:
    using TNetStage_Base::TNetStage_Base;

protected:
    // Overridden here and not in the template, since new rows are written in the current layout
    // only and the older ones lack fields to hold all of an agreement.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeStage &AArticle, TypeNetStage &ANet,
                          uint8_t AOption, uint32_t AVersion) override;
};

class TNetStageAvant2017 : public TNetStage_Base<TypeNetStageAvant2017> {
    // The class is empty because the template does all the reading; it exists to give the factory
    // a distinct class for versions from 27 up to 2017.
    TAV_CLASSE(TNetStageAvant2017, TNetViVur)
public:
    using TNetStage_Base::TNetStage_Base;
};

// Serves versions from 26 up to, but not including, 27.
class TNetStageVuzAvant27_0_0 : public TNetStage_Base<TypeNetStageVuzAvant27_0_0> {
    TAV_CLASSE(TNetStageVuzAvant27_0_0, TNetViVur)
public:
    using TNetStage_Base::TNetStage_Base;
};

// Serves all versions below 26 that hold the table.
class TNetStageVuzAvant26_0_0 : public TNetStage_Base<TypeNetStageVuzAvant26_0_0> {
    TAV_CLASSE(TNetStageVuzAvant26_0_0, TNetViVur)
public:
    using TNetStage_Base::TNetStage_Base;
};

// Stored from 20 in Dizudo and timetable bases, 10 in school-management ones, always in the
// others.
struct TInstanciateurStage {
    // Chooses among the four classes by the version of the base, so a new layout must be added to
    // its list of bounds.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

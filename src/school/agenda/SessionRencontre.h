#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/Rencontres.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/VoeuRencontre.h"

#include <QString>
#include <cstdint>

// One evening of parent-teacher meetings, with the settings the meeting calculation uses.
// Times of day are minutes after midnight; lengths are minutes.
struct TypeSessionRencontre {
    uint32_t Ident;
    QString Libelle; // unique
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    uint32_t NumeroPeriodeCalendrier; // required
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut; // a teacher of several subjects meets once, twice as long
    bool DoublerDureeRencontrePPx;       // main teachers' meetings last twice as long
    bool AvecCoursExceptionnels;
    bool AvecCoursGAEV;
    bool SansProfesseurAbsent;
    bool IntegrerElevesRattaches;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
    TypeGenreChoixClasseRencontre ChoixClasseRencontre;
    TypeVoeuRencontre VoeuDefautProfesseurs;
    TypeVoeuRencontre VoeuDefautResponsables;
    bool PublicationDesiderata;
    TDateTime DebutPublicationDesiderata;
    TDateTime FinPublicationDesiderata;
    bool PublicationPlanning;
    TDateTime DebutPublicationPlanning;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeSessionRencontre, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP_DATE(Jour),
    TAV_CHAMP(DebutSession), TAV_CHAMP(Duree), TAV_CHAMP(NumeroPeriodeCalendrier),
    TAV_CHAMP(DureeRencontreParDefaut), TAV_CHAMP(DureeInterRencontresProfesseurs),
    TAV_CHAMP(DureeInterRencontresResponsables), TAV_CHAMP(DoublerDureeRencontreParDefaut),
    TAV_CHAMP(DoublerDureeRencontrePPx), TAV_CHAMP(AvecCoursExceptionnels),
    TAV_CHAMP(AvecCoursGAEV), TAV_CHAMP(SansProfesseurAbsent), TAV_CHAMP(IntegrerElevesRattaches),
    TAV_CHAMP(ChoixMatiereRencontre), TAV_CHAMP(ChoixClasseRencontre),
    TAV_CHAMP(VoeuDefautProfesseurs), TAV_CHAMP(VoeuDefautResponsables),
    TAV_CHAMP(PublicationDesiderata), TAV_CHAMP_DATE(DebutPublicationDesiderata),
    TAV_CHAMP_DATE(FinPublicationDesiderata), TAV_CHAMP(PublicationPlanning),
    TAV_CHAMP_DATE(DebutPublicationPlanning))

class TXiSessionRencontre_Base : public TXiClientServeur<TypeSessionRencontre> {
    TAV_CLASSE_XI(TXiSessionRencontre_Base, TXiClientServeur_)
public:
    TXiSessionRencontre_Base(TParametresAnnee &AAnnee, TXiPeriodeCalendrier &APeriodes);

    void DeclarerReferencements() override;

protected:
    TParametresAnnee &FAnnee;
    TXiPeriodeCalendrier &FPeriodes;
    TIndexComparaison<TypeSessionRencontre> *FIndexLibelle; // unique
    TIndexComparaison<TypeSessionRencontre> *FIndexJour;
    TIndexComparaison<TypeSessionRencontre> *FIndexPeriode;
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
    TAV_CLASSE_XI(TXiSessionRencontre, TXiSessionRencontre_Base)
public:
    using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

    // Today brought into the school year, 17:00 for two hours, meetings of 5 minutes, on the
    // whole-year period.
    void ValeursParDefautDe(TypeSessionRencontre &ARecord) const override;

    // Raises EExceptionArticleInexistant for an absent session.
    TDateTime JourDeSession(uint32_t ASession) const;
    QString LibelleDeSession(uint32_t ASession) const;
    // True for an absent session.
    bool SansProfesseurAbsent(uint32_t ASession) const;
    // The clock hours the session touches, at least 1; 0 for an absent session.
    uint32_t NombreHeuresDeSession(uint32_t ASession) const;
    TCardinalDynArray SessionsDePeriodeCalendrier(uint32_t APeriode) const;
    // Ascending: the sessions whose day lies before the first date's day or after the last's.
    TCardinalDynArray SessionsHorsDates(TDateTime APremiere, TDateTime ADerniere) const;
    // Ascending: the sessions on or after the date's day.
    TCardinalDynArray SessionsAPartirDe(TDateTime ADate) const;
};

#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/agenda/Rencontres.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRencontre.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <map>
#include <span>

class TParametresAnnee;
class TRequetesAbsenceRessource;
class TRequetesEleve;
class TXiPeriodeCalendrier;
class TXiRelationClasseSessionRencontre;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRelationSessionRencontreProfSalle;
class TXiRencontre;
class TXiSessionRencontre;

// How far the wishes of a resource's meetings are validated.
enum TypeEtatDesiderataRessource : uint8_t { nonRenseigne, etatInitial, enCours, valides };
TAV_INFO_TYPE_ENUMERATION(TypeEtatDesiderataRessource, u"nonRenseigne", u"etatInitial", u"enCours",
                          u"valides")

// The read-only questions about parent-teacher meetings: the pupils, guardians, classes and
// teachers of a session, the meetings of a resource, wishes, absences and sessions of a
// person. Every search goes through a key of the table concerned; none walks the meetings.
// Sets come ascending without repeats, lists in the order of the key used.
class TRequetesRencontres : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRencontres, TRequetesViVUR)
public:
    // The resource genre value one past the last: no resource chosen.
    static constexpr int32_t GenreAucuneRessource = 11;

    TRequetesRencontres(TXiRelationEleveResponsable &ALiensResponsables, TXiRencontre &ARencontres,
                        TXiSessionRencontre &ASessions,
                        TXiRelationRencontreResponsable &ARencontresResponsables,
                        TXiPeriodeCalendrier &APeriodes,
                        TXiRelationClasseSessionRencontre &AClassesSessions,
                        TXiRelationSessionRencontreProfSalle &AProfsSalles,
                        TRequetesEleve &ARequetesEleve, TRequetesAbsenceRessource &ARequetesAbsence,
                        TParametresAnnee &AAnnee);

    // --- session, domain and class of a pupil ---
    // Empty when the session or its period is absent.
    TypeDomaine DomaineDeSession(uint32_t ASession) const;
    TypeGenreChoixClasseRencontre ChoixClasseEffectif(uint32_t ASession,
                                                      bool AResoudreContexte) const;
    uint32_t ClasseDeEleveDansSession(uint32_t AEleve, uint32_t ASession) const;
    TCardinalDynArray ClassesDeEleveDansSession(uint32_t AEleve, uint32_t ASession) const;
    TCardinalDynArray ElevesDeClasseDansSession(uint32_t AClasse, uint32_t ASession) const;

    // --- meetings of a resource ---
    TCardinalDynArray RencontresDeClasseDansSession(uint32_t AClasse, uint32_t ASession) const;
    TCardinalDynArray RencontresDeResponsableDansSession(uint32_t AResponsable,
                                                         uint32_t ASession) const;
    // By pupil; empty for a teacher away without wish when the session excludes them.
    TCardinalDynArray RencontresDeProfesseurDansSession(uint32_t AProfesseur,
                                                        uint32_t ASession) const;
    TCardinalDynArray RencontresDeEleveDepuisDate(uint32_t AEleve, TDateTime ADate) const;
    // AGenre a TypeGenreRessource, or GenreAucuneRessource; AModeEleve 1 and 2 through the
    // first or second legal guardian, 3 all the pupil's meetings. Every meeting of the session
    // comes as a list in session order, any other answer as a set.
    TCardinalDynArray RencontresDeRessources(uint32_t ASession, uint32_t AClasse, int32_t AGenre,
                                             std::span<const uint32_t> ARessources,
                                             bool AToutesSiAucune, int32_t AModeEleve) const;
    TCardinalDynArray RencontresDeProfesseurs(uint32_t ASession, uint32_t AClasse,
                                              std::span<const uint32_t> AProfesseurs) const;
    TCardinalDynArray RencontresDeResponsables(uint32_t ASession, uint32_t AClasse,
                                               std::span<const uint32_t> AResponsables) const;
    TCardinalDynArray RencontresDeEleves(uint32_t ASession, uint32_t AClasse,
                                         std::span<const uint32_t> AEleves,
                                         int32_t AModeEleve) const;
    // The placeholder room when the teacher has none; 0 for an absent meeting.
    uint32_t SalleDeRencontre(uint32_t ARencontre) const;

    // --- participants of a session ---
    TCardinalDynArray ElevesDeSessionPourClasses(uint32_t ASession,
                                                 std::span<const uint32_t> AClasses) const;
    // With ARencontresParResponsable, each guardian's meetings (ascending) added to it.
    TCardinalDynArray ResponsablesDeSessionPourClasses(
        uint32_t ASession, std::span<const uint32_t> AClasses,
        std::map<uint32_t, TCardinalDynArray> *ARencontresParResponsable = nullptr) const;
    TCardinalDynArray EnleverElevesSortisSansRencontre(uint32_t ASession,
                                                       std::span<const uint32_t> AEleves) const;
    // Class 0: every teacher of the session.
    TCardinalDynArray ProfesseursDeSessionPourClasse(uint32_t ASession, uint32_t AClasse) const;
    TCardinalDynArray ElevesDeResponsableDansSession(uint32_t AResponsable,
                                                     uint32_t ASession) const;
    TCardinalDynArray ClassesDeProfesseurDansSession(uint32_t AProfesseur, uint32_t ASession) const;

    // --- sessions of a person ---
    // Empty for the undefined date.
    TCardinalDynArray SessionsDeEleveDepuisDate(uint32_t AEleve, TDateTime ADate) const;
    TCardinalDynArray SessionsDeEleve(uint32_t AEleve) const;
    // A list in the session table's order.
    TCardinalDynArray SessionsDeProfesseurEntreDates(uint32_t AProfesseur, TDateTime ADebut,
                                                     TDateTime AFin, bool ASeulementPubliees) const;
    // The first session from today on, else the latest; 0 without sessions.
    uint32_t SessionParDefaut() const;

    // --- guardians and wishes ---
    uint32_t Responsable1DeRencontre(uint32_t ARencontre) const;
    uint32_t Responsable2DeRencontre(uint32_t ARencontre) const;
    bool EstRessourceDeRencontre(TypeGenreRencontre AGenre, uint32_t ARessource,
                                 uint32_t ARencontre) const;
    bool ResponsableARencontrePourAutreEleve(uint32_t AResponsable, uint32_t AEleve,
                                             uint32_t ASession) const;
    bool EleveARencontreAvecPlusieursResponsables(uint32_t AEleve, uint32_t ASession) const;
    bool EleveARencontreAvecUnSeulResponsable(uint32_t AEleve, uint32_t ASession) const;
    bool TousResponsablesOntRencontre(uint32_t AEleve, uint32_t AProfesseur,
                                      uint32_t ASession) const;
    bool EstRencontreDemandee(uint32_t ARencontre) const;
    TypeEtatDesiderataRessource EtatDesiderata(std::span<const uint32_t> ARencontres,
                                               TypeGenreRencontre AGenre) const;
    TypeEtatDesiderataRessource EtatDesiderataRessource(TypeGenreRencontre AGenre,
                                                        uint32_t ARessource, uint32_t ASession,
                                                        uint32_t AClasse) const;

    // --- teacher absence and timing ---
    bool ProfesseurAbsentPourSession(uint32_t AProfesseur, uint32_t ASession) const;
    bool ProfesseurAbsentSansVoeu(uint32_t AProfesseur, uint32_t ASession) const;
    // Whether a placed meeting of the same teacher (or of one of the same guardians) starts or
    // ends within APause minutes after a placed meeting ends.
    bool ExisteRencontreDansPause(uint32_t ASession, bool APourProfesseurs, uint32_t APause) const;

private:
    TXiRelationEleveResponsable &FLiensResponsables;
    TXiRencontre &FRencontres;
    TXiSessionRencontre &FSessions;
    TXiRelationRencontreResponsable &FRencontresResponsables;
    TXiPeriodeCalendrier &FPeriodes;
    TXiRelationClasseSessionRencontre &FClassesSessions;
    TXiRelationSessionRencontreProfSalle &FProfsSalles;
    TRequetesEleve &FRequetesEleve;
    TRequetesAbsenceRessource &FRequetesAbsence;
    TParametresAnnee &FAnnee;

    bool ResponsableDeRangARencontre(uint32_t AEleve, uint32_t ASession, bool APlusieurs) const;
    uint32_t ResponsableLegalDeRencontre(uint32_t ARencontre, uint32_t ARang) const;
    TCardinalDynArray ElevesDesClasses(uint32_t ASession, std::span<const uint32_t> AClasses,
                                       bool ASurDomaine) const;
};

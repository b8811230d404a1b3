/*
 * Declares the general switches of a school base, along with the enumerations and sets that some
 * of them use as values or array indexes. The property list ties a number, a name and a value kind
 * to each setting; the two interfaces and the generated class _TParametresConfiguration rest on
 * it. TParametresConfiguration then adds links to the year and grid blocks, the country's record
 * and the first values of a new base. The enumerations, their name tables and the ranges in the
 * property list depend on one another, so a new member usually means a change in several places.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/OptionsGenerationMotDePasse.h"
#include "school/types/ParametresSelonPays.h"

#include <cstdint>

// How a teaching service is laid out on report cards by default.
enum TypeGenreServiceParDefaut : uint8_t {
    // The values index ParametresServiceParDefaut, declared with the range 0 to 10: this member is
    // 0 and gsdMatiereProfSurMemeLigne is 10. A member added at the end needs that range extended,
    // and one inserted earlier would make existing positions refer to other switches.
    gsdAvecSousServices,
    gsdAvecMoyennesSousServices,
    gsdAvecMoyenneMatiere,
    gsdAppreciationParSousService,
    gsdProfResponsable,
    gsdAfficherProfServiceSansSousServices,
    gsdAfficherProfServiceMonoEnseignant,
    gsdToutProfSurLigneResponsable,
    gsdProfSousMatiere,
    gsdMatiereSousService,
    gsdMatiereProfSurMemeLigne
};
// Names are matched to values by position, so they must keep the enumeration's order:
// gsdProfResponsable is the fifth name and stands for the value 4.
TAV_INFO_TYPE_ENUMERATION(TypeGenreServiceParDefaut, u"gsdAvecSousServices",
                          u"gsdAvecMoyennesSousServices", u"gsdAvecMoyenneMatiere",
                          u"gsdAppreciationParSousService", u"gsdProfResponsable",
                          u"gsdAfficherProfServiceSansSousServices",
                          u"gsdAfficherProfServiceMonoEnseignant",
                          u"gsdToutProfSurLigneResponsable", u"gsdProfSousMatiere",
                          u"gsdMatiereSousService", u"gsdMatiereProfSurMemeLigne")

enum TypeModeCalculECTS : uint8_t { ECTSRatio, ECTSSeuil };
// ECTSRatio is 0 and ECTSSeuil is 1. A new base starts with ECTSSeuil, so the zero value is not
// the default of this setting.
TAV_INFO_TYPE_ENUMERATION(TypeModeCalculECTS, u"ECTSRatio", u"ECTSSeuil")

enum TypeOptionMaquetteLivretScolaireStandard : uint8_t {
    // First member and lower bound of the set type declared below. Values run from 0 to 7, so the
    // eight options fit in eight bits.
    OMLST_AvecMoyenneAnnuelle,
    OMLST_AvecAppreciationsParPeriode,
    OMLST_AvecMoyenneGenerale,
    OMLST_AvecRangEleve,
    OMLST_AvecMoyenneEleve,
    OMLST_AvecMoyenneClasse,
    OMLST_AvecRepartitionMoyenne,
    OMLST_AvecAppreciation
};
// Same rule as for the service layouts: one name per member, in the order of the enumeration.
TAV_INFO_TYPE_ENUMERATION(TypeOptionMaquetteLivretScolaireStandard, u"OMLST_AvecMoyenneAnnuelle",
                          u"OMLST_AvecAppreciationsParPeriode", u"OMLST_AvecMoyenneGenerale",
                          u"OMLST_AvecRangEleve", u"OMLST_AvecMoyenneEleve",
                          u"OMLST_AvecMoyenneClasse", u"OMLST_AvecRepartitionMoyenne",
                          u"OMLST_AvecAppreciation")
using TypeOptionsMaquetteLivretScolaireStandard =
    TEnsembleDe<TypeOptionMaquetteLivretScolaireStandard, OMLST_AvecMoyenneAnnuelle,
                OMLST_AvecAppreciation>;
// The bounds 0 and 7 repeat, as numbers, the first and last members given to TEnsembleDe above. A
// ninth option would need both places changed, or it would fall outside the set's members.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsMaquetteLivretScolaireStandard,
                       TypeOptionMaquetteLivretScolaireStandard, 0, 7)
using TMethodesOptionsMaquetteLivretScolaireStandard =
    TMethodesSetOf<TypeOptionsMaquetteLivretScolaireStandard>;

// A single option still gets an enumeration and a set, which lets it be handled like the standard
// booklet's options. A new base starts with this set empty.
enum TypeOptionMaquetteLivretScolaireOfficiel : uint8_t { OMLSO_AvecAutresDisciplines };
TAV_INFO_TYPE_ENUMERATION(TypeOptionMaquetteLivretScolaireOfficiel, u"OMLSO_AvecAutresDisciplines")
using TypeOptionsMaquetteLivretScolaireOfficiel =
    TEnsembleDe<TypeOptionMaquetteLivretScolaireOfficiel, OMLSO_AvecAutresDisciplines,
                OMLSO_AvecAutresDisciplines>;
// Lower and upper bounds are both 0 because the set has one possible member: its value is either
// empty or OMLSO_AvecAutresDisciplines.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsMaquetteLivretScolaireOfficiel,
                       TypeOptionMaquetteLivretScolaireOfficiel, 0, 0)
using TMethodesOptionsMaquetteLivretScolaireOfficiel =
    TMethodesSetOf<TypeOptionsMaquetteLivretScolaireOfficiel>;

// The three sets drop, both ways, the bits outside their members.
using TGenreModeCalculECTS = TGenreEnumeration<TypeModeCalculECTS>;
using TGenreOptionsGenerationMotDePasse =
    TGenreEnsemble<TypeOptionsGenerationMotDePasse, TMethodesOptionsGenerationMotDePasse>;
using TGenreOptionsMaquetteLivretScolaireStandard =
    TGenreEnsemble<TypeOptionsMaquetteLivretScolaireStandard,
                   TMethodesOptionsMaquetteLivretScolaireStandard>;
using TGenreOptionsMaquetteLivretScolaireOfficiel =
    TGenreEnsemble<TypeOptionsMaquetteLivretScolaireOfficiel,
                   TMethodesOptionsMaquetteLivretScolaireOfficiel>;

// The general switches of a school base. Setters are numbered from 1 with gaps (no 13, 17
// or 18): the numbers are those of the modification commands of base files.
// GestionFilieres is in no file layout of the stored form: it lives in memory, in
// snapshots and in the generic serialisation only.
#define TAV_PROPRIETES_Configuration(CHAMP, TABLEAU, X)                                            \
    CHAMP(X, 1, AfficherSequences, TGenreBooleen, , )                                              \
    CHAMP(X, 2, DisciplineProfesseurAffichee, TGenreBooleen, , )                                   \
    CHAMP(X, 3, CommentaireBase, TGenreString, , )                                                 \
    CHAMP(X, 4, FichierRacineHTML, TGenreString, , )                                               \
    CHAMP(X, 5, DomaineVerrouCycles, TGenreDomaine, , "DOMAINEVERROUCYCLES")                       \
    CHAMP(X, 6, ClotureAutomatiqueVerrouCycles, TGenreBooleen, , )                                 \
    CHAMP(X, 7, NomFichierDOS, TGenreBooleen, , )                                                  \
    CHAMP(X, 8, CompresserFichierDeNotes, TGenreBooleen, , )                                       \
    CHAMP(X, 9, GestionFilieres, TGenreBooleen, , "FILIERE")                                       \
    CHAMP(X, 10, TailleMaxDocJointEtablissement, TGenreInteger, ,                                  \
          "TAILLEMAXDOCJOINTETABLISSEMENT")                                                        \
    CHAMP(X, 11, NumeroCourrier, TGenreCardinal, , )                                               \
    CHAMP(X, 12, GestionEntrepriseActive, TGenreBooleen, , )                                       \
    CHAMP(X, 14, GestionAppelsNonFaits, TGenreBooleen, , )                                         \
    TABLEAU(X, 15, ActivationGestionDemiPension, TGenreBooleen, AGenreRepas, TypeGenreRepasEleve,  \
            0, 1, , )                                                                              \
    TABLEAU(X, 16, ParametresServiceParDefaut, TGenreBooleen, AGenre, TypeGenreServiceParDefaut,   \
            0, 10, , )                                                                             \
    CHAMP(X, 19, VerrouillerCDTVises, TGenreBooleen, , )                                           \
    CHAMP(X, 20, SemainesCalendaires, TGenreBooleen, , "SEMAINESCALENDAIRES")                      \
    CHAMP(X, 21, GestionB2I, TGenreBooleen, , )                                                    \
    CHAMP(X, 22, GestionECTS, TGenreBooleen, , )                                                   \
    CHAMP(X, 23, CourrierToutArchiver, TGenreBooleen, , )                                          \
    CHAMP(X, 24, ObsoleteTailleMinMotDePasse, TGenreInteger, , )                                   \
    CHAMP(X, 25, GestionGAEVDansDorvane, TGenreBooleen, , )                                        \
    CHAMP(X, 26, GestionAffectationRessourcesDansTAV, TGenreBooleen, , )                           \
    CHAMP(X, 27, DateEffetMinimum, TGenreDateTime, , )                                             \
    CHAMP(X, 28, DateEffetFixe, TGenreBooleen, , )                                                 \
    CHAMP(X, 29, ModeCalculECTS, TGenreModeCalculECTS, , )                                         \
    CHAMP(X, 30, ObsoleteOptionsGenerationMotDePasse, TGenreOptionsGenerationMotDePasse, , )       \
    CHAMP(X, 31, OptionsMaquetteLivretScolaireStandard,                                            \
          TGenreOptionsMaquetteLivretScolaireStandard, , )                                         \
    CHAMP(X, 32, OptionsMaquetteLivretScolaireOfficiel,                                            \
          TGenreOptionsMaquetteLivretScolaireOfficiel, , )                                         \
    CHAMP(X, 33, ActivationMessagerie, TGenreBooleen, , "MESSAGERIE")                              \
    CHAMP(X, 34, DelaiPurge, TGenreInteger, , )                                                    \
    CHAMP(X, 35, GestionRovirozActive, TGenreBooleen, , )                                          \
    CHAMP(X, 36, VerrouillerCDTNonRempliVises, TGenreBooleen, , )                                  \
    CHAMP(X, 37, UniteCalculDureeStage, TGenreCardinal, , )                                        \
    TABLEAU(X, 38, HeureLimitePriseEnCompteAbsenceDemiPension, TGenreDateTime, AGenreRepas,        \
            TypeGenreRepasEleve, 0, 1, , )                                                         \
    TABLEAU(X, 39, GestionMenu, TGenreBooleen, AGenreRepas, TypeGenreRepasEleve, 0, 1, , )         \
    CHAMP(X, 40, UtilisationVelmar, TGenreBooleen, , )                                             \
    CHAMP(X, 41, GestionParcoursExcellence, TGenreBooleen, , )                                     \
    CHAMP(X, 42, GestionIntendance, TGenreBooleen, , )                                             \
    CHAMP(X, 43, NePasPoserSubstitutSurCoursNormal, TGenreBooleen, , )                             \
    CHAMP(X, 44, DeplacerSubstitutsVerrouilles, TGenreBooleen, , )
// No derived property is declared for this block, so what it exposes comes from the property list
// above.
#define TAV_DERIVES_Configuration(DERIVE, X)

// The method list is produced from the block's properties, so a new line in
// TAV_PROPRIETES_Configuration reaches the interface without a declaration written by hand.
#define TAV_METHODES_IParametresConfiguration(M) TAV_BLOC_LECTURE(Configuration, M)
// Meant for code that consults the switches without changing them; the write interface below
// extends it. Each of the two has its own GUID, which must not be reused for another interface.
TAV_INTERFACE_DECRITE(IParametresConfiguration, IInterface,
                      "{64490817-97EF-4B02-B69E-8CEC3571C89D}",
                      TAV_METHODES_IParametresConfiguration)
#define TAV_METHODES_IParametresConfigurationRW(M) TAV_BLOC_ECRITURE(Configuration, M)
TAV_INTERFACE_DECRITE(IParametresConfigurationRW, IParametresConfiguration,
                      "{97FBD38F-62B3-48A8-AEFA-7DAE024E4265}",
                      TAV_METHODES_IParametresConfigurationRW)

class _TParametresConfiguration : public TParametresBase, public IParametresConfigurationRW {
    // The generated class answers for both interfaces, so one object can be handed out as
    // read-only to some callers and as writable to others.
    TAV_INTERFACES(_TParametresConfiguration, TParametresBase, IParametresConfiguration,
                   IParametresConfigurationRW)
    TAV_CLASSE(_TParametresConfiguration, TParametresBase)
    TAV_BLOC_GENERE(Configuration)
};

// Completes the generated switches with their surroundings: the year block, the grid block and the
// country's record. None of the three is in the property list, so they have no numbered setter and
// are reached through the accessors below.
class TParametresConfiguration : public _TParametresConfiguration {
    TAV_CLASSE(TParametresConfiguration, _TParametresConfiguration)
public:
    // Stores the two links and nothing else. The first values come from a separate call to
    // InitialiserNouvelleBase, so constructing the block does not by itself prepare a new base.
    TParametresConfiguration(const TPtr<TParametresAnnee> &AAnnee,
                             const TPtr<TParametresGrille> &AGrille);
    // Releases both links, then runs the inherited Destroy. Code that still holds the block must
    // not go through Annee() or Grille() afterwards.
    void Destroy() override;

    // This accessor and the next return the block's own pointer by reference: a caller that needs
    // the link beyond Destroy must take its own TPtr, since the member is then set to null.
    const TPtr<TParametresAnnee> &Annee() const { return FAnnee; }
    const TPtr<TParametresGrille> &Grille() const { return FGrille; }
    // Gives the whole country record, including values that are not settings of this block. It
    // holds its default content until InitialiserNouvelleBase has run.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // The first values of a new base, written without setters.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);

private:
    // Set by the constructor and reset in Destroy; neither this link nor the grid's is touched by
    // InitialiserNouvelleBase.
    TPtr<TParametresAnnee> FAnnee;
    TPtr<TParametresGrille> FGrille;
    // A copy taken when the base is initialised. Settings that started from it, such as
    // TailleMaxDocJointEtablissement, then live on their own: changing one leaves this record as
    // it was.
    TypeParametresSelonPays FParametresSelonPays;
};

#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

class TRequetesCoursDeRessource;
class TRequetesEleve;
class TXiEtablissement;
class TXiNiveau;
class TXiOption;
class TXiOrientation;
class TXiOrientationEleve;
class TXiPeriodeNotation;
class TXiRelationOptionEtablissement;
class TXiRelationOrientationEtablissement;
class TXiRelationOrientationNiveau;
class TXiRelationSpecialiteEtablissement;
class TXiRelationSpecialiteOption;
class TXiSpecialite;

// The end-of-year wishes: which establishments can take a wish, which options an
// establishment offers, which orientations, specialities and options the pupils' wishes use,
// and which pupils of a level wished an orientation. Absent rows are skipped.
class TRequetesOrientation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesOrientation, TRequetesViVUR)
public:
    // The course queries, the levels and the marking periods are only kept.
    TRequetesOrientation(TXiOrientationEleve &AVoeux, TRequetesEleve &ARequetesEleve,
                         TRequetesCoursDeRessource &ARequetesCoursDeRessource,
                         TXiRelationOrientationNiveau &AOrientationsNiveaux, TXiOption &AOptions,
                         TXiPeriodeNotation &APeriodesNotation, TXiNiveau &ANiveaux,
                         TXiRelationOrientationEtablissement &AOrientationsEtablissements,
                         TXiSpecialite &ASpecialites,
                         TXiRelationSpecialiteEtablissement &ASpecialitesEtablissements,
                         TXiRelationSpecialiteOption &ASpecialitesOptions,
                         TXiRelationOptionEtablissement &AOptionsEtablissements,
                         TXiEtablissement &AEtablissements, TXiOrientation &AOrientations)
        : FVoeux(AVoeux), FRequetesEleve(ARequetesEleve),
          FRequetesCoursDeRessource(ARequetesCoursDeRessource),
          FOrientationsNiveaux(AOrientationsNiveaux), FOptions(AOptions),
          FPeriodesNotation(APeriodesNotation), FNiveaux(ANiveaux),
          FOrientationsEtablissements(AOrientationsEtablissements), FSpecialites(ASpecialites),
          FSpecialitesEtablissements(ASpecialitesEtablissements),
          FSpecialitesOptions(ASpecialitesOptions), FOptionsEtablissements(AOptionsEtablissements),
          FEtablissements(AEtablissements), FOrientations(AOrientations) {}

    // Ascending: the options no wish names.
    TCardinalDynArray OptionsInutilisees() const;
    // By establishment name: those offering one of the orientations; when specialities are
    // given, one of those of the orientations too; when options are given as well, an offered
    // option covering every chosen one, unless none does.
    TCardinalDynArray EtablissementsDuVoeu(std::span<const uint32_t> AOrientations,
                                           std::span<const uint32_t> ASpecialites,
                                           std::span<const uint32_t> AOptions) const;
    bool EstEtablissementDuVoeu(uint32_t AEtablissement, std::span<const uint32_t> AOrientations,
                                std::span<const uint32_t> ASpecialites,
                                std::span<const uint32_t> AOptions) const;
    // In option order: those the establishment offers with one of the specialities, or with
    // any speciality it offers.
    TCardinalDynArray OptionsDesSpecialitesDansEtablissement(std::span<const uint32_t> ASpecialites,
                                                             uint32_t AEtablissement) const;
    TCardinalDynArray OptionsDeLEtablissement(uint32_t AEtablissement) const;
    // Ascending: those of the given ones some wish names.
    TCardinalDynArray OrientationsAvecVoeux(std::span<const uint32_t> AOrientations) const;
    TCardinalDynArray SpecialitesAvecVoeux(std::span<const uint32_t> ASpecialites) const;
    // Those a wish uses with the orientation and the speciality, compared on as many leading
    // fields as there are non-zero arguments.
    TCardinalDynArray OptionsAvecVoeux(uint32_t AOrientation, uint32_t ASpecialite,
                                       std::span<const uint32_t> AOptions) const;
    // Ascending: the pupils of the level's classes over the school year who wished the
    // orientation, and their wishes for it (and the speciality).
    TCardinalDynArray ElevesDuNiveauAvecVoeu(uint32_t AOrientation, uint32_t ANiveau) const;
    bool ExisteEleveDuNiveauAvecVoeu(uint32_t AOrientation, uint32_t ANiveau) const;
    TCardinalDynArray VoeuxDuNiveauPourOrientation(uint32_t AOrientation, uint32_t ANiveau) const;
    TCardinalDynArray VoeuxDuNiveauPourOrientationEtSpecialite(uint32_t AOrientation,
                                                               uint32_t ANiveau,
                                                               uint32_t ASpecialite) const;

private:
    TXiOrientationEleve &FVoeux;
    TRequetesEleve &FRequetesEleve;
    TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TXiRelationOrientationNiveau &FOrientationsNiveaux;
    TXiOption &FOptions;
    TXiPeriodeNotation &FPeriodesNotation;
    TXiNiveau &FNiveaux;
    TXiRelationOrientationEtablissement &FOrientationsEtablissements;
    TXiSpecialite &FSpecialites;
    TXiRelationSpecialiteEtablissement &FSpecialitesEtablissements;
    TXiRelationSpecialiteOption &FSpecialitesOptions;
    TXiRelationOptionEtablissement &FOptionsEtablissements;
    TXiEtablissement &FEtablissements;
    TXiOrientation &FOrientations;
};

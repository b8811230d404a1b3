/*
 * Answers questions about orientation wishes by crossing relation tables: orientations with
 * establishments and specialities, specialities with establishments and options, options with
 * establishments. Candidates are gathered in cardinal sets, where duplicates collapse, then
 * narrowed by intersection and turned into arrays. Lists meant to follow a name or option order
 * pass through an index as their last step. The broader queries serve the narrower ones: the level
 * queries build on ElevesDuNiveauAvecVoeu, and the single-establishment test on the full
 * establishment list. No result is kept between calls.
 */
#include "school/requetes/RequetesOrientation.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/etablissement/Etablissement.h"
#include "school/requetes/RequetesEleve.h"
#include "school/suivi/Option.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationOptionEtablissement.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"

#include <algorithm>

namespace {
// A zero in a choice list means nothing was chosen there: {0, 0} becomes the empty set, which sets
// no filter, while {0, 7} filters on 7 alone.
TypeEnsembleCardinal SansZero(std::span<const uint32_t> ANumeros) {
    TypeEnsembleCardinal r(ANumeros);
    r.Remove(0);
    return r;
}
} // namespace

TCardinalDynArray TRequetesOrientation::OptionsInutilisees() const {
    TCardinalDynArray r;
    for (const uint32_t o : FOptions.TousLesNumeros())
        if (FVoeux.OrientationsDeOption(o).isEmpty()) r.append(o);
    std::sort(r.begin(), r.end());
    return r;
}

// Starts wide and narrows. Options are looked at inside the speciality step, so options given
// without any speciality change nothing.
TCardinalDynArray
TRequetesOrientation::EtablissementsDuVoeu(std::span<const uint32_t> AOrientations,
                                           std::span<const uint32_t> ASpecialites,
                                           std::span<const uint32_t> AOptions) const {
    const TypeEnsembleCardinal specialitesChoisies = SansZero(ASpecialites);
    const TypeEnsembleCardinal optionsChoisies = SansZero(AOptions);
    TypeEnsembleCardinal etablissements, specialites;
    // Union over the orientations: offering one of them is enough. With no orientation the sets
    // stay empty and so does the result.
    for (const uint32_t o : AOrientations) {
        etablissements.Add(FOrientationsEtablissements.EtablissementsDeLOrientation(o).Items());
        specialites.Add(FSpecialites.SpecialitesDeOrientation(o));
    }
    if (!etablissements.IsEmpty() && !specialitesChoisies.IsEmpty()) {
        // Chosen specialities foreign to the orientations drop out. With orientation specialities
        // {3, 5}, a choice of {5, 9} keeps 5; a choice of {9} keeps none, and the intersection
        // below then empties the result.
        specialites.Intersect(specialitesChoisies);
        TypeEnsembleCardinal etablissementsSpecialites, options;
        for (const uint32_t s : specialites) {
            etablissementsSpecialites.Add(
                FSpecialitesEtablissements.EtablissementsDeLaSpecialite(s).Items());
            options.Add(FSpecialitesOptions.OptionsDeLaSpecialite(s).Items());
        }
        etablissements.Intersect(etablissementsSpecialites);
        if (!etablissements.IsEmpty() && !optionsChoisies.IsEmpty()) {
            const TCardinalDynArray offertes =
                FOptions.OptionsCouvrantToutes(optionsChoisies.Items(), options.Items());
            // No offered option fits: the options do not filter.
            if (!offertes.isEmpty()) {
                // An option is offered through a speciality-option relation, so each relation of
                // the option is tried with each remaining establishment; a non-zero relation
                // number means the establishment has it.
                TypeEnsembleCardinal etablissementsOptions;
                for (const uint32_t o : offertes)
                    for (const uint32_t relation : FSpecialitesOptions.RelationsDeLOption(o))
                        for (const uint32_t e : etablissements)
                            if (FOptionsEtablissements.NumeroRelation(relation, e))
                                etablissementsOptions.Add(e);
                etablissements.Intersect(etablissementsOptions);
            }
        }
    }
    TCardinalDynArray r;
    FEtablissements.IndexOrdreNom().TrierNumeros(r, etablissements.Items(), true);
    return r;
}

bool TRequetesOrientation::EstEtablissementDuVoeu(uint32_t AEtablissement,
                                                  std::span<const uint32_t> AOrientations,
                                                  std::span<const uint32_t> ASpecialites,
                                                  std::span<const uint32_t> AOptions) const {
    // Runs the whole query for one answer; to test many establishments against one wish, call
    // EtablissementsDuVoeu once.
    return EtablissementsDuVoeu(AOrientations, ASpecialites, AOptions).contains(AEtablissement);
}

TCardinalDynArray
TRequetesOrientation::OptionsDesSpecialitesDansEtablissement(std::span<const uint32_t> ASpecialites,
                                                             uint32_t AEtablissement) const {
    // A set, because several specialities can lead to the same option.
    TypeEnsembleCardinal options;
    for (const uint32_t s : ASpecialites)
        for (const uint32_t relation : FSpecialitesOptions.RelationsDeLaSpecialite(s))
            if (FOptionsEtablissements.NumeroRelation(relation, AEtablissement))
                options.Add(FSpecialitesOptions.GetNumeroOption(relation));
    TCardinalDynArray r;
    FOptions.IndexOptions().TrierNumeros(r, options.Items(), true);
    return r;
}

TCardinalDynArray TRequetesOrientation::OptionsDeLEtablissement(uint32_t AEtablissement) const {
    // Giving the establishment's own specialities leaves out options attached to specialities it
    // does not offer.
    return OptionsDesSpecialitesDansEtablissement(
        FSpecialitesEtablissements.SpecialitesDeLEtablissement(AEtablissement).Items(),
        AEtablissement);
}

TCardinalDynArray
TRequetesOrientation::OrientationsAvecVoeux(std::span<const uint32_t> AOrientations) const {
    TypeEnsembleCardinal r;
    for (const uint32_t o : AOrientations)
        if (!FVoeux.OrientationsElevesDeOrientation(o).isEmpty()) r.Add(o);
    return r.Items();
}

TCardinalDynArray
TRequetesOrientation::SpecialitesAvecVoeux(std::span<const uint32_t> ASpecialites) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : ASpecialites)
        if (!FVoeux.OrientationsDeSpecialite(s).isEmpty()) r.Add(s);
    return r.Items();
}

TCardinalDynArray TRequetesOrientation::OptionsAvecVoeux(uint32_t AOrientation,
                                                         uint32_t ASpecialite,
                                                         std::span<const uint32_t> AOptions) const {
    // With orientation 2 and speciality 5, an option of 0 is compared on those two fields alone,
    // so 0 is kept as soon as any wish uses the pair.
    TypeEnsembleCardinal r;
    for (const uint32_t o : AOptions)
        if (!FVoeux.OrientationsDeOrientationSpecialiteOption(AOrientation, ASpecialite, o)
                 .isEmpty())
            r.Add(o);
    return r.Items();
}

TCardinalDynArray TRequetesOrientation::ElevesDuNiveauAvecVoeu(uint32_t AOrientation,
                                                               uint32_t ANiveau) const {
    TypeEnsembleCardinal eleves(FRequetesEleve.ElevesDuNiveau(ANiveau));
    eleves.Intersect(TypeEnsembleCardinal(FVoeux.ElevesDeOrientation(AOrientation)));
    return eleves.Items();
}

bool TRequetesOrientation::ExisteEleveDuNiveauAvecVoeu(uint32_t AOrientation,
                                                       uint32_t ANiveau) const {
    // Builds the full list before testing it, at the same cost as asking for the pupils.
    return !ElevesDuNiveauAvecVoeu(AOrientation, ANiveau).isEmpty();
}

TCardinalDynArray TRequetesOrientation::VoeuxDuNiveauPourOrientation(uint32_t AOrientation,
                                                                     uint32_t ANiveau) const {
    return FVoeux.OrientationsDeOrientationPourEleves(
        AOrientation, ElevesDuNiveauAvecVoeu(AOrientation, ANiveau));
}

TCardinalDynArray TRequetesOrientation::VoeuxDuNiveauPourOrientationEtSpecialite(
    uint32_t AOrientation, uint32_t ANiveau, uint32_t ASpecialite) const {
    // A pupil who wished the orientation with another speciality passes the inner query; the outer
    // one drops that wish.
    return FVoeux.OrientationsDeOrientationSpecialitePourEleves(
        AOrientation, ASpecialite, ElevesDuNiveauAvecVoeu(AOrientation, ANiveau));
}

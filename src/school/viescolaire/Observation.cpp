/*
 * Keeps the kinds of school-life observation, three of them predefined and found by their origin,
 * the others created by the school. The origin index holds the predefined rows alone, and the
 * lookups by origin, the genre sets and the label lists build on it or on the row itself.
 * Protection against deletion rests on a separate set of initial rows, which has to be filled
 * through AjouterArticleInitial, not on the origin.
 */
#include "school/viescolaire/Observation.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// Two groups share this block: three labels belong to predefined origins, and the other three
// (lesson, material, work) are for ordinary user kinds.
TAV_RESSOURCE(TableVuz_Observation, RS_DefautsDeCarnet, "Défauts de carnet")
TAV_RESSOURCE(TableVuz_Observation, RS_ObservationsParents,
              "Observations à l'attention des parents")
TAV_RESSOURCE(TableVuz_Observation, RS_OubliDeMateriel, "Oubli de matériel")
TAV_RESSOURCE(TableVuz_Observation, RS_TravailNonFait, "Travail non fait")
TAV_RESSOURCE(TableVuz_Observation, RS_LeconNonApprise, "Leçon non apprise")
TAV_RESSOURCE(TableVuz_Observation, RS_Encouragements, "Encouragements")

QString LibelleObservationPredefinie(TypeOrigineCreationObservation AOrigine) {
    // Follows the numeric order of the origins, not that of the declarations above: 1 is the
    // logbook default, 2 the encouragements, 3 the remarks to parents. The null entry stands for
    // the user's origin.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_Observation_RS_DefautsDeCarnet, &TableVuz_Observation_RS_Encouragements,
        &TableVuz_Observation_RS_ObservationsParents};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}

QStringList LibellesObservationsInitiales() {
    return {ChargerChaineRessourceTraduite(TableVuz_Observation_RS_LeconNonApprise),
            ChargerChaineRessourceTraduite(TableVuz_Observation_RS_OubliDeMateriel),
            ChargerChaineRessourceTraduite(TableVuz_Observation_RS_TravailNonFait)};
}

TXiObservation_Base::TXiObservation_Base() : TXiClientServeur(u"TXiObservation"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is asked through a lambda because ModeIndexOrigine is pure virtual here and its
    // override cannot be reached until TXiObservation is being built. Calling it directly in this
    // constructor would be undefined behaviour.
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeObservation>(
                               [this](const TypeObservation &A) { return ModeIndexOrigine(A); }),
                           {u"OrigineCreation"_s});
    FIndexOrigineLibelle = CreerIndex(false, {u"!OrigineCreation"_s, u"Libelle"_s});
}

TypeModeIndexation TXiObservation::ModeIndexOrigine(const TypeObservation &ARecord) const {
    // Leaving user kinds out of the index lets any number of them share OCO_Utilisateur, while a
    // second row of a predefined origin would break uniqueness.
    switch (ARecord.OrigineCreation) {
    case OCO_Pre_DefautDeCarnet:
    case OCO_Pre_Encouragement:
    case OCO_Pre_ObservationParents: return TypeModeIndexation::modeUnique;
    default: return TypeModeIndexation::modeNonIndexe;
    }
}

bool TXiObservation::EstModifiable(uint32_t ANumero) const {
    const TypeObservation *r = Get(ANumero);
    return r && r->OrigineCreation != OCO_Pre_Encouragement &&
           r->OrigineCreation != OCO_Pre_ObservationParents;
}

bool TXiObservation::EstSupprimable(uint32_t ANumero) const {
    // Looks at the set alone and never at the row, so a predefined kind is protected from the
    // moment it is registered there.
    return !FArticlesInitiaux.Contains(ANumero);
}

uint32_t
TXiObservation::NumeroObservationPredefinie(TypeOrigineCreationObservation AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

bool TXiObservation::EstObservationUtilisateur(uint32_t ANumero) const {
    const TypeObservation *r = Get(ANumero);
    return r && r->OrigineCreation == OCO_Utilisateur;
}

bool TXiObservation::EstPubliable(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObservation::Publiable);
}

QString TXiObservation::Libelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeObservation::Libelle);
}

QString TXiObservation::StrLibelles(const TCardinalDynArray &ANumeros) const {
    QStringList libelles;
    // An empty label is skipped, which avoids a stray ", ". Repeated numbers are kept: if 4 is
    // "Travail non fait" and 9 is missing, the list 4, 9, 4 gives "Travail non fait, Travail non
    // fait".
    for (const uint32_t n : ANumeros)
        if (const QString l = Libelle(n); !l.isEmpty()) libelles.append(l);
    return libelles.join(u", "_s);
}

TypeGenreObservationVS TXiObservation::GenreObservationVS(uint32_t ANumero) const {
    const TypeObservation *r = Get(ANumero);
    return r ? GenreObservationVSDeOrigine(r->OrigineCreation) : OVS_Autres;
}

TypeEnsembleCardinal TXiObservation::ObservationsDuGenre(TypeGenreObservationVS AGenre) const {
    // For a predefined genre whose row is missing, the set holds the single number 0 and is not
    // empty.
    switch (AGenre) {
    case OVS_DefautCarnet: return {NumeroDefautDeCarnet()};
    case OVS_ObservationParent: return {NumeroObservationParents()};
    case OVS_Encouragement: return {NumeroEncouragement()};
    default: break;
    }
    // The list is kept in a local variable because the span below points into its buffer.
    const TCardinalDynArray tous = TousLesNumeros();
    TypeEnsembleCardinal r(std::span<const uint32_t>(tous.constData(), size_t(tous.size())));
    // With rows 1 to 5, of which 1, 2 and 3 are predefined, 4 and 5 remain. A missing predefined
    // kind contributes 0 here, which is no row's number.
    r.Remove({NumeroDefautDeCarnet(), NumeroObservationParents(), NumeroEncouragement()});
    return r;
}

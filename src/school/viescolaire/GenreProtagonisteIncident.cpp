/*
 * Flattens the per-kind lists of an incident's protagonists into one list where each entry carries
 * its own kind.
 */
#include "school/viescolaire/GenreProtagonisteIncident.h"

QList<TypeProtagonisteIncident> TUtilitaireConversionProtagoniste::ToTabProtagonistesIncident(
    const TypeRecProtagonistesIncident &AProtagonistes) {
    QList<TypeProtagonisteIncident> r;
    // Sized for the three lists together, so the appends need no regrowth.
    r.reserve(AProtagonistes.ProtagonistesEleves.size() +
              AProtagonistes.ProtagonistesProfesseurs.size() +
              AProtagonistes.ProtagonistesPersonnels.size());
    const auto ajouter = [&r](const TypeProtagonistesIncidentDUnGenre &AListe,
                              TypeGenreIndividuAuteur AGenre) {
        // The kind comes from the list being read: pupil 12 as GSP_Temoin becomes {12, GIA_Eleve,
        // GSP_Temoin}.
        for (const TypeProtagonisteIncidentDUnGenre &p : AListe)
            r.append({p.Numero, AGenre, p.Statut});
    };
    ajouter(AProtagonistes.ProtagonistesEleves, GIA_Eleve);
    ajouter(AProtagonistes.ProtagonistesProfesseurs, GIA_Professeur);
    ajouter(AProtagonistes.ProtagonistesPersonnels, GIA_Personnel);
    return r;
}

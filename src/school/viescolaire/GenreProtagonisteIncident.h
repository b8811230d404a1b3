#pragma once

#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/GenreStatutProtagonisteIncident.h"

#include <QList>
#include <cstdint>

// A person involved in an incident, with the part played.
struct TypeProtagonisteIncident {
    uint32_t Numero = 0; // in the table of Genre
    TypeGenreIndividuAuteur Genre = GIA_Administratif;
    TypeGenreStatutProtagonisteIncident Statut = GSP_Auteur;

    friend bool operator==(const TypeProtagonisteIncident &,
                           const TypeProtagonisteIncident &) = default;
};

// The same within one kind of person, the kind being known from where it is kept.
struct TypeProtagonisteIncidentDUnGenre {
    uint32_t Numero = 0;
    TypeGenreStatutProtagonisteIncident Statut = GSP_Auteur;
};
using TypeProtagonistesIncidentDUnGenre = QList<TypeProtagonisteIncidentDUnGenre>;

// The protagonists of an incident as the windows edit them: one list per kind of person.
struct TypeRecProtagonistesIncident {
    TypeProtagonistesIncidentDUnGenre ProtagonistesEleves;
    TypeProtagonistesIncidentDUnGenre ProtagonistesProfesseurs;
    TypeProtagonistesIncidentDUnGenre ProtagonistesPersonnels;
};

class TUtilitaireConversionProtagoniste {
public:
    // One list: the pupils, then the teachers, then the staff, each in its own order.
    static QList<TypeProtagonisteIncident>
    ToTabProtagonistesIncident(const TypeRecProtagonistesIncident &AProtagonistes);
};

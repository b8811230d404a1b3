/*
 * Defines the stored form of a pupil's project and the class that converts it. The conversion is
 * mostly declarative: TNetRelationVuz is given a description holding the table of links and a
 * function copying the plain values, so no conversion method is written here.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/ProjetIndividuelEleve.h"

#include <QString>

#include <cstdint>

// "PROJETINDIVIDUELELEVE": a pupil's individual project; the pupil and the project are
// required both ways.
struct TypeNetProjetIndividuelEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentProjetIndividuel;
    bool ConsultableEquipePeda;
    QString Commentaire;
    TDateTime DateDebut;
    TDateTime DateFin;
};
// The list names the record's fields in the order of their declaration; a field added to the
// struct needs its entry here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProjetIndividuelEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentProjetIndividuel), TAV_CHAMP(ConsultableEquipePeda),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(DateDebut), TAV_CHAMP(DateFin))

struct TDescriptionNetProjetIndividuelEleve {
    static const TReferenceVuz<TypeProjetIndividuelEleve, TypeNetProjetIndividuelEleve>
        References[2];
    // One template serves both directions, as the plain fields have the same names on both sides.
    // Ident and the two links are not copied here; the links are described by References.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.ConsultableEquipePeda = ADe.ConsultableEquipePeda;
        AVers.Commentaire = ADe.Commentaire;
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
    }
};

class TNetProjetIndividuelEleve
    : public TNetRelationVuz<TypeProjetIndividuelEleve, TypeNetProjetIndividuelEleve,
                             TDescriptionNetProjetIndividuelEleve> {
    TAV_CLASSE(TNetProjetIndividuelEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27 whatever the product (older bases keep the projects as medical files).
struct TInstanciateurProjetIndividuelEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

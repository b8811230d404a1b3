#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/personnels/InspecteurPedagogique.h"

#include <QString>

#include <cstdint>

// "INSPECTEURPEDAGOGIQUE": the pedagogical inspectors, their two main logins required, the
// civility, the other logins and the contact details optional. Whether one was extracted is not
// stored.
struct TypeNetInspecteurPedagogique {
    uint32_t Ident;
    uint32_t IdentCivilite;
    QString Nom;
    QString Prenom;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInspecteurPedagogique, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(Nom), TAV_CHAMP(Prenom),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees))

struct TDescriptionNetInspecteurPedagogique {
    static const TReferenceVuz<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique>
        References[6];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
        AVers.Prenom = ADe.Prenom;
    }
};

class TNetInspecteurPedagogique
    : public TNetRelationVuz<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique,
                             TDescriptionNetInspecteurPedagogique> {
    TAV_CLASSE(TNetInspecteurPedagogique, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 12 in a Dorvane one, always in the
// others.
struct TInstanciateurInspecteurPedagogique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

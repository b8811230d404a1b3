#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/etablissement/ProfesseurGEP.h"

#include <QString>

#include <cstdint>

// "PROFESSEURGEP": the teachers of the national staff file. The birth date, maiden name,
// contribution, grade and function are never stored: a teacher read keeps the table's
// defaults for them.
struct TypeNetProfesseurGEP {
    uint32_t Ident;
    QString NumeroIndividu;
    QString Nom;
    QString Prenom;
    QString Abreviation;
    uint32_t Sexe;
    bool Traite;
    uint32_t IdentEtablissement;
    TypeRessourceProfesseur TypeRessourceProf;
    QString Fonction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProfesseurGEP, TAV_CHAMP(Ident), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Nom), TAV_CHAMP(Prenom), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(Sexe), TAV_CHAMP(Traite), TAV_CHAMP(IdentEtablissement),
                             TAV_CHAMP(TypeRessourceProf), TAV_CHAMP(Fonction))

struct TDescriptionNetProfesseurGEP {
    static const TReferenceVuz<TypeProfesseurGEP, TypeNetProfesseurGEP> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.NumeroIndividu = ADe.NumeroIndividu;
        AVers.Nom = ADe.Nom;
        AVers.Prenom = ADe.Prenom;
        AVers.Abreviation = ADe.Abreviation;
        AVers.Sexe = ADe.Sexe;
        AVers.Traite = ADe.Traite;
        AVers.TypeRessourceProf = ADe.TypeRessourceProf;
        AVers.Fonction = ADe.Fonction;
    }
};

class TNetProfesseurGEP : public TNetRelationVuz<TypeProfesseurGEP, TypeNetProfesseurGEP,
                                                 TDescriptionNetProfesseurGEP> {
    TAV_CLASSE(TNetProfesseurGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, from 12 in a Dorvane base, always in the others;
// enciphered from 27.
struct TInstanciateurProfesseurGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

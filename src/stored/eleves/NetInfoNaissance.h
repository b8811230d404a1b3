#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/eleves/InfosEleve.h"

#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The birth of a pupil as the pupils and the imported pupils store it alike.
struct TypeNetInfoNaissance {
    TDateTime Date;
    uint32_t IdentVilleNaissance;
    uint32_t IdentPaysNat;
    uint32_t IdentPaysNaissance;
    bool Sexe;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoNaissance, TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(IdentVilleNaissance), TAV_CHAMP(IdentPaysNat),
                             TAV_CHAMP(IdentPaysNaissance), TAV_CHAMP(Sexe))

// The town and the two countries of a birth, none required.
inline constexpr TReferenceVuz<TypeInfoNaissance, TypeNetInfoNaissance> ReferencesNaissance[3] = {
    {&TypeInfoNaissance::NumeroVilleNaissance, &TypeNetInfoNaissance::IdentVilleNaissance,
     &TableVuz<&TBaseViVur::XiVille>, false},
    {&TypeInfoNaissance::NumeroPaysNat, &TypeNetInfoNaissance::IdentPaysNat,
     &TableVuz<&TBaseViVur::XiPays>, false},
    {&TypeInfoNaissance::NumeroPaysNaissance, &TypeNetInfoNaissance::IdentPaysNaissance,
     &TableVuz<&TBaseViVur::XiPays>, false}};

// The identity fields the pupils and the imported pupils store alike, either way.
template <class A, class B> void CopierIdentiteEleve(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Nom = ADe.Nom;
    AVers.Prenom = ADe.Prenom;
    AVers.Prenom2 = ADe.Prenom2;
    AVers.Prenom3 = ADe.Prenom3;
    AVers.NumeroNational = ADe.NumeroNational;
    AVers.InfoNaissance.Date = ADe.InfoNaissance.Date;
    AVers.InfoNaissance.Sexe = ADe.InfoNaissance.Sexe;
}

#pragma once

#include "school/personnels/LibellePredefini.h"
#include "school/personnels/OrigineCreationStatutProfesseur.h"
#include "school/personnels/TypesProfesseur.h"

// A teacher's status, of kind definitive or provisional. The default record (a user row,
// definitive) is the cleared one.
struct TypeStatut {
    uint32_t Ident;
    TypeOrigineCreationStatutProfesseur OrigineCreation;
    QString Libelle; // unique
    TypeStatutProfesseur Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStatut, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Statut))

class TXiStatut_Base : public TXiLibellePredefini<TypeStatut, OCST_Pre_Definitif> {
    TAV_CLASSE_XI(TXiStatut_Base, TXiClientServeur_)
public:
    TXiStatut_Base();

protected:
    // Predefined rows first, then by label or by kind.
    TIndexComparaison<TypeStatut> *FIndexOrigineLibelle;
    TIndexComparaison<TypeStatut> *FIndexOrigineStatut;
};

class TXiStatut : public TXiStatut_Base {
    TAV_CLASSE_XI(TXiStatut, TXiStatut_Base)
public:
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // 0 for OCST_Utilisateur or an absent row.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine) const;
    // The status a new teacher takes.
    uint32_t NumeroStatutDefinitif() const;
    bool EstDeStatut(uint32_t ANumero, TypeStatutProfesseur AStatut) const;
};

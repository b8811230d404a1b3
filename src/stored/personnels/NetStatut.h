#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/Statut.h"

#include <QString>

#include <cstdint>

// "STATUT": the teachers' statuses, one layout, every field copied.
struct TypeNetStatut {
    uint32_t Ident;
    TypeOrigineCreationStatutProfesseur OrigineCreation;
    QString Libelle;
    TypeStatutProfesseur Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStatut, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Statut))

// The predefined labels' fields, then the kind.
struct TCopieStatut {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Statut = ADe.Statut;
    }
};

class TNetStatut : public TNetCopieVuz<TypeStatut, TypeNetStatut, TCopieStatut> {
    TAV_CLASSE(TNetStatut, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// "Définitif" then "Provisoire", each found by origin, else by label, else made. A row found
// by its label is given the origin even when only checking: a new teacher takes the
// definitive status by its origin.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxStatut(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in the first product, from 12 in the third, always in the others.
struct TInstanciateurStatut {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/etablissement/Contrat.h"

#include <QString>

#include <cstdint>

// "CONTRAT": the contract kinds of the national nomenclature, every field copied.
struct TypeNetContrat {
    uint32_t Ident;
    QString Code;
    QString CodeGestion;
    QString LabelCourt;
    QString LabelLong;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContrat, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(CodeGestion), TAV_CHAMP(LabelCourt), TAV_CHAMP(LabelLong))

struct TCopieContrat {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Code = ADe.Code;
        AVers.CodeGestion = ADe.CodeGestion;
        AVers.LabelCourt = ADe.LabelCourt;
        AVers.LabelLong = ADe.LabelLong;
    }
};

class TNetContrat : public TNetCopieVuz<TypeContrat, TypeNetContrat, TCopieContrat> {
    TAV_CLASSE(TNetContrat, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The contract of empty code, which a new group takes: found by its code, else made through
// the contract service (IServiceContrat); the table keeps it as its initial contract (0 when
// there is none).
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others; the manager
// declared whether or not the table is stored.
struct TInstanciateurContrat {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

/*
 * Describes how a questionnaire publisher is stored. TNetQCMEditeur hands the generic copy class
 * the two record types and TCopieQCMEditeur, whose template parameters leave the direction of the
 * copy open. No reference table is needed, since the record points to no other.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/QCM.h"

#include <QString>

#include <cstdint>

// "QCMEDITEUR": the publishers of questionnaires, every field copied.
struct TypeNetQCMEditeur {
    uint32_t Ident;
    QString NomEditeur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetQCMEditeur, TAV_CHAMP(Ident), TAV_CHAMP(NomEditeur))

struct TCopieQCMEditeur {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.NomEditeur = ADe.NomEditeur;
    }
};

class TNetQCMEditeur : public TNetCopieVuz<TypeQCMEditeur, TypeNetQCMEditeur, TCopieQCMEditeur> {
    TAV_CLASSE(TNetQCMEditeur, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 24.
struct TInstanciateurQCMEditeur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

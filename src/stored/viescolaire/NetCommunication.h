/*
 * Declares how a communication is stored and how it maps to its row. The converter has no
 * conversion code of its own: it hands its base class a description made of two parts, the
 * references to translate and a function that copies the plain values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/Communication.h"

#include <QString>

#include <cstdint>

// "COMMUNICATION": the communications with a pupil's family; only the pupil is required.
struct TypeNetCommunication {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime Date;
    uint32_t IdentMedia;
    uint32_t IdentPersonnel;
    uint32_t IdentLettreEnvoyee;
    uint32_t IdentSMSType;
    QString Interlocuteur;
    QString Commentaire;
    bool PublicationWeb;
};
// Date is a TDateTime and is listed as an ordinary field, without the form used for dates held as
// doubles.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCommunication, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(Date), TAV_CHAMP(IdentMedia), TAV_CHAMP(IdentPersonnel),
                             TAV_CHAMP(IdentLettreEnvoyee), TAV_CHAMP(IdentSMSType),
                             TAV_CHAMP(Interlocuteur), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(PublicationWeb))

struct TDescriptionNetCommunication {
    static const TReferenceVuz<TypeCommunication, TypeNetCommunication> References[5];
    // Used for both directions, so it names only fields that the two sides share. The identifiers
    // of other rows must not be added here: they belong in References.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Date = ADe.Date;
        AVers.Interlocuteur = ADe.Interlocuteur;
        AVers.Commentaire = ADe.Commentaire;
        AVers.PublicationWeb = ADe.PublicationWeb;
    }
};

class TNetCommunication : public TNetRelationVuz<TypeCommunication, TypeNetCommunication,
                                                 TDescriptionNetCommunication> {
    TAV_CLASSE(TNetCommunication, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurCommunication {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

#pragma once

#include "core/services/Resultat.h"

// The error results the update service answers with. Each is a TErreur whose own fields
// follow the TErreur part in its stored form, and whose text is made from them. The
// program only reads them.

struct IErreurTypeMimeNonValide : IInterface {
    TAV_GUID("{78D86EC1-8609-4030-9B20-338C6A8262D1}")
    // The second text the service sent (the answer's content).
    virtual QString GetTexteSecondaire() = 0;
};

// A class whose own fields are CHAMPS (declarations), written after the TErreur part.
#define TAV_DETAIL_ERREUR_SVCMAJ(CLASSE, CHAMPS)                                                   \
    class CLASSE : public TErreur {                                                                \
        TAV_CLASSE_SERIALISABLE(CLASSE, TErreur)                                                   \
    public:                                                                                        \
        using TErreur::TErreur;                                                                    \
        QString GetMessage() override;                                                             \
        void Serialiser(IFormatter *AFormateur, TClass AFormat) override;                          \
        void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;                        \
        CHAMPS                                                                                     \
    };

TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurVersionInexistante, QString Version;)
TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurVersionEnCours, QString Version;)
// Its text is the journal event's for that code.
TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurConnecWinHttp, int32_t Code = 0;)
TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurPlaceDisqueInsuffisante, int32_t PlaceLibreMo = 0;
                         QString Lecteur;)
TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurFichierNonSigne, QString CodeErreur;)
TAV_DETAIL_ERREUR_SVCMAJ(TSvcMajErreurInstallation, QString Detail;)
#undef TAV_DETAIL_ERREUR_SVCMAJ

class TSvcMajErreurTypeMimeNonValide : public TErreur, public IErreurTypeMimeNonValide {
    TAV_INTERFACES(TSvcMajErreurTypeMimeNonValide, TErreur, IErreurTypeMimeNonValide)
    TAV_CLASSE_SERIALISABLE(TSvcMajErreurTypeMimeNonValide, TErreur)
public:
    using TErreur::TErreur;
    QString GetMessage() override;
    QString GetTexteSecondaire() override { return TexteSecondaire; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    QString TypeMime;
    QString TexteSecondaire;
};

// Stored exactly as a plain TErreur.
class TSvcMajErreurSignature : public TErreur {
    TAV_CLASSE_SERIALISABLE(TSvcMajErreurSignature, TErreur)
public:
    using TErreur::TErreur;
    QString GetMessage() override;
};

// Declares the eight classes, in the service's order.
void DeclarerErreursSvcMaj();

#pragma once

// Two small tables for the verification tests: pupils that refer to a class by number,
// and the classes. The test verifier finds the bad references itself, as the reference
// declarations of the client-server tables would.

#include "core/serialisation/InfoType.h"
#include "core/types/InfoChamp.h"
#include "data/tables/index/XiCourant.h"
#include "data/verification/VerificateurTable.h"
#include "data/verification/VerificationsEssai.h"

#include <QString>

#include <cstdint>

struct TypePositionEssai {
    uint32_t Salle;
    int32_t Rang;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePositionEssai, TAV_CHAMP(Salle), TAV_CHAMP(Rang))

struct TypeEleveEssai {
    uint32_t Ident;
    uint32_t NumeroClasse;
    int32_t Note;
    QString Nom;
    TypePositionEssai Place;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveEssai, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(Note), TAV_CHAMP(Nom), TAV_CHAMP(Place))

class TXiEleveEssai : public TXiCourantDe<TypeEleveEssai> {
public:
    TXiEleveEssai() : TXiCourantDe(QStringLiteral("TXiEleveEssai")) {}

    uint32_t Ajouter(uint32_t AClasse, int32_t ANote, const QString &ANom = QString(),
                     uint32_t ASalle = 0) {
        TypeEleveEssai r = Defaut();
        r.NumeroClasse = AClasse;
        r.Note = ANote;
        r.Nom = ANom;
        r.Place.Salle = ASalle;
        return CreerArticle(&r);
    }
};

struct TypeClasseEssai {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClasseEssai, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiClasseVerif : public TXiCourantDe<TypeClasseEssai> {
public:
    TXiClasseVerif() : TXiCourantDe(QStringLiteral("TXiClasseVerif")) {}
    uint32_t Ajouter(const QString &ANom) {
        TypeClasseEssai r = Defaut();
        r.Nom = ANom;
        return CreerArticle(&r);
    }
};

// The pupils' verifier: NumeroClasse and Place.Salle must name live rows of their tables
// (0 is allowed).
class TVerificateurEleveEssai : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEleveEssai, TVerificateurTable)
public:
    TVerificateurEleveEssai(TBaseXi *ABase, TCustomXi *ATable, bool AInitialiser)
        : TVerificateurTable(ABase, ATable, AInitialiser) {}

    // The referenced tables, set by the tests (nil: every number other than 0 is bad).
    static inline TCustomXi *FClasses = nullptr;
    static inline TCustomXi *FSalles = nullptr;

protected:
    QList<TReferenceInvalide> ReferencesInvalides(uint32_t ANumero) const override {
        QList<TReferenceInvalide> r;
        const auto *e = static_cast<const TypeEleveEssai *>(Table()->Contenu(ANumero));
        const TInfosChamps &infos = Table()->GetInfosChamps();
        const auto verifier = [&](const char *AChamp, uint32_t AValeur, const TCustomXi *ACible) {
            if (AValeur != 0 && !(ACible && ACible->Existe(AValeur)))
                r.append({infos.GetInfoChamp(QString::fromLatin1(AChamp)),
                          QStringLiteral("%1 = %2").arg(QString::fromLatin1(AChamp)).arg(AValeur)});
        };
        verifier("NumeroClasse", e->NumeroClasse, FClasses);
        verifier("Place.Salle", e->Place.Salle, FSalles);
        return r;
    }
};

// The declaring pattern of the per-table verifiers: Initialiser empties, then declares.
// The class is deleted when NumeroClasse is bad, the room set to 0; one check that
// reports every article whose Note is negative.
class TVerificationNoteEssai : public TVerificationArticle {
    TAV_CLASSE(TVerificationNoteEssai, TVerificationArticle)
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) override {
        if (static_cast<const TypeEleveEssai *>(Table()->Contenu(ANumero))->Note < 0)
            GenerationErreurStandard(AErreur, QStringLiteral("note négative"), ANumero);
    }
};

class TVerificateurEleveCompletEssai : public TVerificateurEleveEssai {
    TAV_CLASSE(TVerificateurEleveCompletEssai, TVerificateurEleveEssai)
public:
    using TVerificateurEleveEssai::TVerificateurEleveEssai;
    void Initialiser() override {
        TVerificateurEleveEssai::Initialiser();
        AjouterVerificateurs();
    }
    void AjouterVerificateurs() override {
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroClasse")));
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QStringLiteral("Place.Salle"), 0));
        AjouterVerificationArticle(Creer<TVerificationNoteEssai>());
    }
};

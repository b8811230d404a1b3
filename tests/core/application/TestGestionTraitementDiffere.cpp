#include "core/application/GestionTraitementDiffere.h"

#include "core/socle/Exceptions.h"

#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A work that writes its name when it runs; its readiness and its failures are the test's.
class TTravailEssai : public TTraitementDiffere {
public:
    TTravailEssai(QStringList &AJournal, QString ANom)
        : FJournal(AJournal), FNom(std::move(ANom)) {}
    bool Pret = true;
    std::function<void()> AvantPret, Pendant;
    bool Traite = false;
    QList<bool> Offertes;

    bool Executer() override {
        FJournal << FNom;
        if (Pendant) Pendant();
        return true;
    }
    bool PeutEtreExecute() override {
        if (AvantPret) AvantPret();
        return Pret;
    }
    bool TraiterException(bool AEnCours, const Exception &) override {
        Offertes << AEnCours;
        return Traite;
    }

private:
    QStringList &FJournal;
    QString FNom;
};

class GestionTraitementDiffere : public ::testing::Test {
protected:
    void TearDown() override {
        if (FGestion) FGestion->Free();
        TServicesApplication::Finaliser();
    }
    TPtr<TTravailEssai> Travail(const QString &ANom) {
        return Creer<TTravailEssai>(FJournal, ANom);
    }
    // One pass of each kind: the first queue from the idle processing, the second from the
    // top of the main loop.
    static bool PasseA() { return TServicesApplication::Invoquer(dsiIdle); }
    static bool PasseB() { return TServicesApplication::Invoquer(dsiBouclePrincApp); }

    QStringList FJournal;
    TPtr<TGestionTraitementDiffere> FGestion = Creer<TGestionTraitementDiffere>();
};

TEST_F(GestionTraitementDiffere, UnTravailParPasseDansLOrdre) {
    FGestion->Ajouter(Travail("a"), false);
    FGestion->Ajouter(Travail("b"), false);
    EXPECT_TRUE(FGestion->EnAttente());
    EXPECT_FALSE(PasseA());
    EXPECT_EQ(FJournal, QStringList{"a"});
    EXPECT_TRUE(FGestion->EnAttente());
    EXPECT_TRUE(PasseB()) << "the second queue is empty";
    EXPECT_EQ(FJournal, QStringList{"a"});
    EXPECT_TRUE(PasseA());
    EXPECT_EQ(FJournal, (QStringList{"a", "b"}));
    EXPECT_FALSE(FGestion->EnAttente());
}

// A head that is not ready holds its own queue, never the other.
TEST_F(GestionTraitementDiffere, TeteNonPreteBloqueSaFileSeulement) {
    const TPtr<TTravailEssai> bloque = Travail("bloqué");
    bloque->Pret = false;
    FGestion->Ajouter(bloque, false);
    FGestion->Ajouter(Travail("derrière"), false);
    FGestion->Ajouter(Travail("b"), true);
    EXPECT_FALSE(PasseA());
    EXPECT_TRUE(PasseB());
    EXPECT_FALSE(PasseA());
    EXPECT_EQ(FJournal, QStringList{"b"});
    bloque->Pret = true;
    PasseA();
    PasseA();
    EXPECT_EQ(FJournal, (QStringList{"b", "bloqué", "derrière"}));
}

// Failures of the readiness test and of the work: the work leaves its queue whatever
// happens; an abort is quiet, another exception is offered to the work and raised again
// unless it handles it.
TEST_F(GestionTraitementDiffere, Exceptions) {
    struct Cas {
        const char *nom;
        bool dansPret;
        bool abandon;
        bool traite;
        bool leve;
        QList<bool> offertes;
    };
    const Cas cas[] = {
        {"abandon du test", true, true, false, false, {}},
        {"erreur du test non traitée", true, false, false, true, {false}},
        {"erreur du test traitée", true, false, true, false, {false}},
        {"abandon du travail", false, true, false, false, {}},
        {"erreur du travail non traitée", false, false, false, true, {true}},
        {"erreur du travail traitée", false, false, true, false, {true}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        FJournal.clear();
        const TPtr<TTravailEssai> t = Travail("t");
        t->Traite = c.traite;
        const std::function<void()> lever = [&c] {
            if (c.abandon) throw EAbort(QString());
            throw Exception(QStringLiteral("échec"));
        };
        (c.dansPret ? t->AvantPret : t->Pendant) = lever;
        FGestion->Ajouter(t, false);
        if (c.leve)
            EXPECT_THROW(PasseA(), Exception);
        else
            EXPECT_NO_THROW(PasseA());
        EXPECT_EQ(t->Offertes, c.offertes);
        EXPECT_EQ(FJournal, c.dansPret ? QStringList() : QStringList{"t"});
        EXPECT_FALSE(FGestion->EnAttente());
    }
}

// Work queued by a running work goes behind; nothing starts inside a running work, even
// when it pumps the idle processing.
TEST_F(GestionTraitementDiffere, RienNeDemarreDansUnTravail) {
    const TPtr<TTravailEssai> premier = Travail("premier");
    premier->Pendant = [this] {
        FGestion->Ajouter(Travail("ajouté"), false);
        PasseA();
        PasseB();
    };
    FGestion->Ajouter(premier, false);
    FGestion->Ajouter(Travail("b"), true);
    PasseA();
    EXPECT_EQ(FJournal, QStringList{"premier"});
    PasseB();
    PasseA();
    EXPECT_EQ(FJournal, (QStringList{"premier", "b", "ajouté"}));
}

TEST_F(GestionTraitementDiffere, NotifyEventEtMethode) {
    QObject *parent = nullptr;
    auto *sender = new QObject;
    QPointer<QObject> suivi(sender);
    FGestion->AjouterNotifyEvent(
        [&](QObject *ASender) {
            parent = ASender;
            throw Exception(QStringLiteral("échec"));
        },
        sender, true, false);
    FGestion->AjouterMethode([this] { FJournal << "méthode"; }, true);
    EXPECT_NO_THROW(PasseA());
    EXPECT_EQ(parent, sender);
    EXPECT_TRUE(suivi.isNull()) << "the sender goes even when the call raised";
    PasseB();
    EXPECT_EQ(FJournal, QStringList{"méthode"});
}

TEST_F(GestionTraitementDiffere, DestructionLibereSansExecuter) {
    TPtr<TTravailEssai> t = Travail("t");
    FGestion->Ajouter(t, false);
    const int32_t avant = t->RefCount();
    FGestion->Free();
    FGestion = nullptr;
    EXPECT_EQ(t->RefCount(), avant - 1);
    PasseA();
    EXPECT_TRUE(FJournal.isEmpty());
}

} // namespace

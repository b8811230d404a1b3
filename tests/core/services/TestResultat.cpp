/*
 * Builds trees of results and errors through their interfaces, then checks how they are walked,
 * turned into exceptions and carried over the binary stream. Some streams come from the serialiser
 * itself and others are composed by hand, item by item, so the expected bytes fix the stored
 * order: class name, number of sub-results, the sub-results. The hand-made ones also give the
 * reader counts and depths that no correct writer would produce. Each test builds its own objects
 * and shares no state with the others.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TPtr<IResultat> Erreur(const char *AMessage) {
    // The error is handed out as a plain IResultat, so a test that needs the IErreur methods has
    // to ask for them with Interroger.
    return CreerResultat<TErreur>(QString::fromUtf8(AMessage));
}

TPtr<IResultat> Relu(const TPtr<IResultat> &AResultat) {
    // The round trip goes through bytes alone: the tree that comes back is made of new objects,
    // and only what the stream carries can survive in it.
    const QByteArray octets =
        Ecrire([&](TBinaryFormatter *f) { f->WriteObject(AResultat.get(), TFSTout::ClassType()); });
    return Interroger<IResultat>(Lecteur(octets)->ReadObject(TFSTout::ClassType()));
}

// ANombre results, each the only sub-result of the one before.
QByteArray ResultatsImbriques(int ANombre) {
    // For ANombre = 3 the counts written are 1, 1 and 0: every level announces one sub-result
    // except the innermost. A TRESULTAT has nothing after its count, so the next class name
    // follows directly.
    return Ecrire([&](TBinaryFormatter *f) {
        for (int i = 0; i < ANombre; ++i) {
            f->WriteString(QStringLiteral("TRESULTAT"));
            f->WriteLongInt(i + 1 < ANombre ? 1 : 0);
        }
    });
}

} // namespace

TEST(Resultat, LesDescendantsEnProfondeurDAbord) {
    // The temporary dies at the end of this statement, so racine has to take its own reference
    // from the raw pointer.
    const TPtr<IResultat> racine(Creer<TResultat>().get());
    const TPtr<IResultat> premier = Erreur("1");
    const TPtr<IResultat> petit = Erreur("1.1");
    const TPtr<IResultat> second = Erreur("2");
    // petit goes under premier before premier is itself attached, so a subtree built in advance
    // must arrive whole.
    premier->AjouterResultatFils(petit);
    premier->AjouterA(racine);
    racine->AjouterResultatFils(second);
    // A null sub-result is ignored, as is a null parent on the next line, which is why the count
    // below stays at 2.
    racine->AjouterResultatFils(nullptr);
    second->AjouterA(nullptr);
    EXPECT_EQ(racine->NombreResultatsFils(), 2);
    // Each node comes before its own descendants, and siblings keep their order of insertion. The
    // root is not in its own list.
    EXPECT_EQ(racine->GetTousLesResultatsFils(), (QList<TPtr<IResultat>>{premier, petit, second}));
    // EstErreur speaks of the node alone: the root stays a plain result although everything below
    // it is an error.
    EXPECT_FALSE(racine->EstErreur());
    EXPECT_TRUE(premier->EstErreur());
    EXPECT_FALSE(premier->EstAnnulation());
}

TEST(Resultat, ExceptionsDesErreurs) {
    const TPtr<IResultat> erreur = Erreur("Refus");
    const TPtr<IResultat> annulation = CreerResultat<TErreurAnnulation>(QStringLiteral("Annulé"));
    EXPECT_TRUE(annulation->EstAnnulation() && annulation->EstErreur());
    // The caller owns the exception. Its class follows that of the result, although both calls go
    // through the same interface.
    const std::unique_ptr<EResultat> e1 = erreur->CreerException();
    const std::unique_ptr<EResultat> e2 = annulation->CreerException();
    EXPECT_EQ(e1->ClassName(), QStringLiteral("EResultat"));
    EXPECT_EQ(e2->ClassName(), QStringLiteral("EResultatAnnulation"));
    EXPECT_EQ(e1->Message(), QStringLiteral("Refus"));
    EXPECT_EQ(e2->Message(), QStringLiteral("Annulé"));
    // The exception refers to the very same result, not to a copy.
    EXPECT_EQ(e1->GetResultat(), erreur);
    try {
        // e2 is typed as the base class, yet the handler names the derived one: Relancer has to
        // throw with the real class, where a plain throw of *e2 would slice it to EResultat.
        e2->Relancer();
    } catch (const EResultatAnnulation &e) {
        EXPECT_EQ(e.Resultat(), annulation);
    }
    // Across a call's boundary the exception keeps its class, message and result.
    const auto relue = DeserialiserException(SerialiserException(*e1, nullptr), nullptr);
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->ClassName(), QStringLiteral("EResultat"));
    // The result is reached through the exception's interface, without relying on its concrete
    // class.
    const TPtr<IExceptionAvecResultat> avecResultat =
        Interroger<IExceptionAvecResultat>(relue->CommeInterface());
    ASSERT_TRUE(avecResultat);
    ASSERT_TRUE(avecResultat->GetResultat());
    EXPECT_EQ(avecResultat->GetResultat()->GetMessage(), QStringLiteral("Refus"));
    // An exception class that no result's CreerException gave above travels the same way, found
    // again by its name.
    const auto fichier = DeserialiserException(
        SerialiserException(
            ExceptionDeErreur<EExceptionLectureFichier>(QStringLiteral("Illisible")), nullptr),
        nullptr);
    EXPECT_EQ(fichier->ClassName(), QStringLiteral("EExceptionLectureFichier"));
    EXPECT_EQ(fichier->Message(), QStringLiteral("Illisible"));
}

TEST(Resultat, AjouterAErreur) {
    TPtr<IErreur> parent;
    const TPtr<IErreur> e1 = Interroger<IErreur>(Erreur("e1"));
    // parent is passed by reference: being empty, it receives a new error with this title, and e1
    // becomes its first sub-result.
    e1->AjouterAErreur(parent, QStringLiteral("Erreurs de la ligne"));
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->GetMessage(), QStringLiteral("Erreurs de la ligne"));
    ASSERT_EQ(parent->NombreResultatsFils(), 1);
    EXPECT_EQ(parent->GetResultatsFils()[0]->GetMessage(), QStringLiteral("e1"));
    // A second reference to the same error, kept to prove that the next call does not replace
    // parent.
    const TPtr<IErreur> memeParent = parent;
    const TPtr<IErreur> e2 = Interroger<IErreur>(Erreur("e2"));
    // parent exists by now, so the title is not used and e2 simply joins e1.
    e2->AjouterAErreur(parent, QStringLiteral("ignoré"));
    EXPECT_EQ(parent, memeParent);
    EXPECT_EQ(parent->NombreResultatsFils(), 2);
}

TEST(Resultat, FormeStockee) {
    const TPtr<IResultat> racine = CreerResultat<TResultatAvecTitre>();
    racine->AjouterResultatFils(Erreur("a"));
    racine->AjouterResultatFils(CreerResultat<TErreurAnnulation>(QStringLiteral("b")));
    // The root writes its class name, the count 2 and its sub-results, with nothing after them. An
    // error with no sub-results writes 0, then its message.
    EXPECT_EQ(
        Ecrire([&](TBinaryFormatter *f) { f->WriteObject(racine.get(), TFSTout::ClassType()); }),
        Ecrire([](TBinaryFormatter *f) {
            f->WriteString(QStringLiteral("TRESULTATAVECTITRE"));
            f->WriteLongInt(2);
            f->WriteString(QStringLiteral("TERREUR"));
            f->WriteLongInt(0);
            f->WriteString(QStringLiteral("a"));
            f->WriteString(QStringLiteral("TERREURANNULATION"));
            f->WriteLongInt(0);
            f->WriteString(QStringLiteral("b"));
        }));
    const TPtr<IResultat> relu = Relu(racine);
    ASSERT_TRUE(relu);
    ASSERT_EQ(relu->NombreResultatsFils(), 2);
    EXPECT_TRUE(relu->GetResultatsFils()[1]->EstAnnulation());
    EXPECT_EQ(relu->GetResultatsFils()[1]->GetMessage(), QStringLiteral("b"));
}

TEST(Resultat, CeQuiNEstPasUnResultatEstLaisse) {
    // A sub-result that is some other serialisable object.
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TRESULTAT"));
        f->WriteLongInt(2);
        // This object is its class name alone, so the next string already starts the second
        // sub-result.
        f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRESTRING"));
        f->WriteString(QStringLiteral("TERREUR"));
        f->WriteLongInt(0);
        f->WriteString(QStringLiteral("gardé"));
    });
    const TPtr<IResultat> r =
        Interroger<IResultat>(Lecteur(octets)->ReadObject(TFSTout::ClassType()));
    ASSERT_TRUE(r);
    // Two were announced and one is kept: the foreign object is still read in full, otherwise the
    // error after it would be read from the wrong place.
    ASSERT_EQ(r->NombreResultatsFils(), 1);
    EXPECT_EQ(r->GetResultatsFils()[0]->GetMessage(), QStringLiteral("gardé"));
    // A hostile count is refused before anything is read.
    const QByteArray hostile = Ecrire([](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TRESULTAT"));
        f->WriteLongInt(1000000);
    });
    EXPECT_THROW(Lecteur(hostile)->ReadObject(TFSTout::ClassType()), EReadError);
}

TEST(Resultat, UneExceptionSansResultatGardeSonMessage) {
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("ERESULTAT"));
        f->WriteString(QStringLiteral("écrit"));
        // The result comes after the class and the message; "NIL" stands for an empty reference.
        f->WriteString(QStringLiteral("NIL"));
    });
    const auto e = DeserialiserException(octets, nullptr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("écrit"));
    EXPECT_FALSE(dynamic_cast<const EResultat &>(*e).Resultat());
}

TEST(Resultat, UnNombreDeFilsNegatifEstRefuse) {
    // The lowest value is included because it has no positive counterpart in 32 bits: changing its
    // sign overflows.
    for (const int32_t nombre : {-1, -2, std::numeric_limits<int32_t>::min()}) {
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            f->WriteString(QStringLiteral("TRESULTAT"));
            f->WriteLongInt(nombre);
        });
        // Caught by hand, not with EXPECT_THROW, so that the message can be compared too.
        try {
            Lecteur(octets)->ReadObject(TFSTout::ClassType());
            ADD_FAILURE() << nombre;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << nombre;
        }
    }
}

TEST(Resultat, UneProfondeurHostileEstRefuseeSansEpuiserLaPile) {
    const TPtr<IResultat> lu =
        Interroger<IResultat>(Lecteur(ResultatsImbriques(256))->ReadObject(TFSTout::ClassType()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetTousLesResultatsFils().size(), 255);
    EXPECT_THROW(Lecteur(ResultatsImbriques(257))->ReadObject(TFSTout::ClassType()), EReadError);
    // An error reply of the channel: an exception that carries such a tree.
    const QByteArray reponse = Ecrire([](TBinaryFormatter *f) {
                                   f->WriteString(QStringLiteral("ERESULTAT"));
                                   f->WriteString(QStringLiteral("hostile"));
                               }) +
                               ResultatsImbriques(10000);
    try {
        DeserialiserException(reponse, nullptr);
        ADD_FAILURE();
    } catch (const EReadError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
}

TEST(Resultat, UnArbreTresProfondSeParcourtEtSeLibereSansRecursion) {
    // Built in memory, the tree is not bound by the stream's limit of 256 levels. At this depth,
    // one nested call per level could exhaust the stack.
    constexpr int Profondeur = 200000;
    TPtr<IResultat> racine = CreerResultat<TResultat>();
    TPtr<IResultat> feuille = racine;
    // Starts at 1 because the root is the first level, which leaves 199999 descendants with the
    // messages "1" to "199999".
    for (int i = 1; i < Profondeur; ++i) {
        const TPtr<IResultat> fils = CreerResultat<TErreur>(QString::number(i));
        feuille->AjouterResultatFils(fils);
        feuille = fils;
    }
    {
        // This list holds a reference to each descendant, so it lives in a block of its own:
        // otherwise the nodes would outlast the release of the root below.
        const QList<TPtr<IResultat>> tous = racine->GetTousLesResultatsFils();
        ASSERT_EQ(tous.size(), Profondeur - 1);
        EXPECT_EQ(tous.first()->GetMessage(), QStringLiteral("1"));
        EXPECT_EQ(tous.last(), feuille);
    }
    // The last reference to the root frees the whole chain.
    feuille = nullptr;
    racine = nullptr;
}

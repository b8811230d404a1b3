/*
 * Checks the serialisers that know how a parameter's value is laid out in memory and how it goes
 * to and from the binary stream. De obtains one from a type description, TConteneur has it make a
 * holder for one value, and Ecrit and Lire move that value between the holder and bytes. The
 * expected streams are composed by hand, so they fix the format as well as the round trip. Other
 * tests store the serialiser itself and check that the one read back computes the same layout.
 */
#include "core/serialisation/OutilsSerialisation.h"
#include "core/services/InterfacesEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A holder freed whatever happens.
struct TConteneur {
    // Keeps the serialiser alive as long as the value, because the destructor needs it to release
    // the holder.
    TPtr<ISerialisateurParametre> Serialisateur;
    TConteneurParametre *Valeur;
    // Handed as it is to LibererConteneur. Every holder in these tests keeps the default, true.
    bool Liberer;
    TConteneur(const TPtr<ISerialisateurParametre> &ASerialisateur, bool ALiberer = true)
        : Serialisateur(ASerialisateur),
          Valeur(ASerialisateur->CreerConteneur(QStringLiteral("P"))), Liberer(ALiberer) {}
    // Runs even when a read throws or an ASSERT leaves the test early. A TConteneur must not be
    // copied, as both copies would release the same Valeur, so the helpers below take it by
    // reference.
    ~TConteneur() { Serialisateur->LibererConteneur(Valeur, Liberer); }
    // The cast is unchecked: T must be the very type whose description produced the serialiser.
    template <class T> T &Comme() { return *static_cast<T *>(Valeur->FAdresseValeur); }
};

// The serialiser is built from the description at run time and does not carry the C++ type, which
// is why Comme has to be told it.
TPtr<ISerialisateurParametre> De(const TInfoType *AInfo) {
    return TInfoServiceInvocableAuto::CreerSerialisateur(AInfo);
}

QByteArray Ecrit(TConteneur &AConteneur, bool AEntreeSortie = false) {
    return Ecrire([&](TBinaryFormatter *f) {
        AConteneur.Serialisateur->EcrireValeur(AConteneur.Valeur, f, TFSTout::ClassType(),
                                               AEntreeSortie);
    });
}

void Lire(TConteneur &AConteneur, const QByteArray &AOctets, bool AEntreeSortie = false) {
    // The temporary reader lives until the call returns. Bytes left unread go unnoticed here, so a
    // test that cares about them keeps a reader of its own.
    AConteneur.Serialisateur->LireValeur(AConteneur.Valeur, Lecteur(AOctets).get(),
                                         TFSTout::ClassType(), AEntreeSortie);
}

} // namespace

TEST(SerialisateurParametre, ArrondirTaille) {
    // Up to 8, a size is rounded up to a power of two, with 0 counted as 1: 3 gives 4 and 5 gives
    // 8. Above 8 it is left alone, so 9 stays 9.
    const int32_t cas[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4},  {5, 8},
                              {7, 8}, {8, 8}, {9, 9}, {16, 16}};
    for (const auto &c : cas) EXPECT_EQ(ArrondirTaille(c[0]), c[1]) << c[0];
}

TEST(SerialisateurParametre, UnEnsembleDeTroisOctets) {
    // Three bytes on the stream but four in memory, the size being rounded up as in
    // ArrondirTaille.
    const TPtr<ISerialisateurParametre> s = Creer<TSerialisateurParametreRaw>(3, 1);
    EXPECT_EQ(s->TailleValeur(), 4);
    TConteneur c(s);
    std::memcpy(c.Valeur->FAdresseValeur, "\x01\x02\x03\x04", 4);
    // The fourth byte is padding and is not sent.
    EXPECT_EQ(Ecrit(c), Hex("010203"));
    // Filled with ones beforehand, so that the final 00 below proves that reading clears the
    // padding byte instead of leaving what was there.
    std::memset(c.Valeur->FAdresseValeur, 0xFF, 4);
    Lire(c, Hex("0A0B0C"));
    EXPECT_EQ(QByteArray(static_cast<const char *>(c.Valeur->FAdresseValeur), 4), Hex("0A0B0C00"));
}

TEST(SerialisateurParametre, TableauOuvertVide) {
    const TPtr<ISerialisateurParametre> s =
        TInfoServiceInvocableAuto::CreerSerialisateurTableauOuvert(InfoType<int32_t>());
    // An open array takes two slots, the address of its elements and its highest index.
    EXPECT_EQ(s->NombreEmplacements(), 2);
    TConteneur c(s);
    // The stream carries the highest index, not the length: an empty array is -1, four FF bytes.
    EXPECT_EQ(Ecrit(c), Hex("FFFFFFFF"));
    Lire(c, Hex("FFFFFFFF"));
    struct {
        void *Elements;
        int64_t Haut;
    } paire;
    // Only the address and the index are copied: the elements remain the holder's, so paire is
    // valid no longer than c.
    std::memcpy(&paire, c.Valeur->FAdresseValeur, sizeof paire);
    EXPECT_EQ(paire.Elements, nullptr);
    EXPECT_EQ(paire.Haut, -1);
    // Received strings belong to the holder, which releases them.
    TConteneur chaines(
        TInfoServiceInvocableAuto::CreerSerialisateurTableauOuvert(InfoType<QString>()));
    Lire(chaines, Ecrire([](TBinaryFormatter *f) {
             // A highest index of 1 announces two strings.
             f->WriteLongInt(1);
             f->WriteString(QStringLiteral("un"));
             f->WriteString(QStringLiteral("deux"));
         }));
    std::memcpy(&paire, chaines.Valeur->FAdresseValeur, sizeof paire);
    // Must hold before element 1 is read through the raw pointer.
    ASSERT_EQ(paire.Haut, 1);
    EXPECT_EQ(static_cast<QString *>(paire.Elements)[1], QStringLiteral("deux"));
}

TEST(SerialisateurParametre, LongueursDeTableauHostiles) {
    const TPtr<ISerialisateurParametre> s = De(InfoType<QList<int64_t>>());
    // ATaille is the length of the whole stream, the 4 bytes of the count included. The bytes
    // added by resize have no set value, which is harmless since only their number matters here.
    const auto flux = [](int32_t ANombre, int ATaille) {
        QByteArray o = Ecrire([&](TBinaryFormatter *f) { f->WriteLongInt(ANombre); });
        o.resize(ATaille);
        return o;
    };
    // 1000 elements of 8 bytes: 8000 is more than four times 1000 bytes...
    TConteneur c(s);
    try {
        Lire(c, flux(1000, 1000));
        ADD_FAILURE();
    } catch (const EReadError &) {
        // EReadError has its own handler, placed first, because the one for Exception would accept
        // it as well and hide which check refused the stream.
        ADD_FAILURE() << "refused by the length check, not by a short read";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    // The refusal comes before the list is touched, so the holder is still empty and can be used
    // again below.
    EXPECT_EQ(c.Comme<QList<int64_t>>().size(), 0);
    // ...but not more than four times 2000: the elements are read, and run short.
    EXPECT_THROW(Lire(c, flux(1000, 2000)), EReadError);
    EXPECT_THROW(Lire(c, flux(-1, 100)), Exception);
    // Times 8 bytes this makes 17179869176, which wraps to -8 in 32 bits: the size has to be
    // compared in a wider type, or the count would pass as tiny.
    EXPECT_THROW(Lire(c, flux(0x7FFFFFFF, 100)), Exception);
}

// Elements much larger in memory than on the stream: a list the program wrote reads back.
TEST(SerialisateurParametre, TableauxDElementsPlusGrandsEnMemoire) {
    TConteneur chaines(De(InfoType<QList<QString>>()));
    // 1000 empty strings, the case where the memory needed is largest compared with the bytes on
    // the stream.
    chaines.Comme<QList<QString>>() = QList<QString>(1000);
    const QByteArray octetsChaines = Ecrit(chaines);
    TConteneur chainesLues(De(InfoType<QList<QString>>()));
    Lire(chainesLues, octetsChaines);
    EXPECT_EQ(chainesLues.Comme<QList<QString>>().size(), 1000);

    TConteneur listes(De(InfoType<QList<QList<int32_t>>>()));
    // Each empty inner list is just its count, so the stream is 4 + 500 * 4 = 2004 bytes. A length
    // check based on the size in memory alone could refuse it.
    listes.Comme<QList<QList<int32_t>>>() = QList<QList<int32_t>>(500);
    const QByteArray octetsListes = Ecrit(listes);
    TConteneur listesLues(De(InfoType<QList<QList<int32_t>>>()));
    Lire(listesLues, octetsListes);
    EXPECT_EQ(listesLues.Comme<QList<QList<int32_t>>>().size(), 500);
    // A count beyond the bytes left is still refused before anything is made.
    QByteArray tronque = octetsChaines.left(4 + 100);
    EXPECT_THROW(Lire(chainesLues, tronque), Exception);
}

TEST(SerialisateurParametre, TableauDynamiqueDeChaines) {
    const TPtr<ISerialisateurParametre> s = De(InfoType<QList<QString>>());
    TConteneur c(s);
    c.Comme<QList<QString>>() = {QStringLiteral("a"), QStringLiteral("bé")};
    const QByteArray octets = Ecrit(c);
    // Unlike an open array, a dynamic one starts with its number of elements: 2 here, where an
    // open array would write 1.
    EXPECT_EQ(octets, Ecrire([](TBinaryFormatter *f) {
                  f->WriteLongInt(2);
                  f->WriteString(QStringLiteral("a"));
                  f->WriteString(QStringLiteral("bé"));
              }));
    TConteneur lu(s);
    Lire(lu, octets);
    // The list built from the element description alone is a list like any other.
    QList<QString> copie = lu.Comme<QList<QString>>();
    EXPECT_EQ(copie, (QList<QString>{QStringLiteral("a"), QStringLiteral("bé")}));
    // Appending has to detach copie first, so the list in the holder keeps its two elements.
    copie.append(QStringLiteral("c"));
    EXPECT_EQ(lu.Comme<QList<QString>>().size(), 2);
    // Copies share the storage as the list does.
    QList<QString> destination{QStringLiteral("ancien")};
    s->CopierValeur(lu.Valeur->FAdresseValeur, &destination, false);
    EXPECT_EQ(destination, lu.Comme<QList<QString>>());
    // Not detached means that the storage is still shared with the list in the holder: the copy
    // added a reference and duplicated no element.
    EXPECT_FALSE(destination.isDetached());
    // A byte array keeps its terminating zero.
    TConteneur octetsLus(De(InfoType<QByteArray>()));
    Lire(octetsLus, Hex("03000000 616263"));
    EXPECT_EQ(octetsLus.Comme<QByteArray>(), QByteArray("abc"));
    // Index 3 is just past the three bytes received. QByteArray promises a zero there, and code
    // that takes constData() as a C string depends on it.
    EXPECT_EQ(octetsLus.Comme<QByteArray>().constData()[3], '\0');
}

TEST(SerialisateurParametre, InterfaceEntreeSortieVide) {
    const TPtr<ISerialisateurParametre> s = De(InfoType<TPtr<IResultat>>());
    TConteneur c(s);
    // An empty in-out interface writes nothing at all, not even "NIL".
    EXPECT_TRUE(Ecrit(c, true).isEmpty());
    // The reader is kept in a variable so that its position can be checked after the call: all 4
    // bytes must still be there, because the reading side has to skip exactly what the writing
    // side left out.
    const auto f = Lecteur(Hex("01020304"));
    s->LireValeur(c.Valeur, f.get(), TFSTout::ClassType(), true);
    EXPECT_EQ(Restant(f.get()), 4);
    // Not in-out, an empty reference is "NIL"; an object without the interface is dropped.
    EXPECT_EQ(Ecrit(c), Ecrire([](TBinaryFormatter *f) { f->WriteString(QStringLiteral("NIL")); }));
    // The object is read, but it does not offer IResultat, so the reference stays empty and
    // nothing is thrown.
    Lire(c, Ecrire([](TBinaryFormatter *f) {
             f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRESTRING"));
         }));
    EXPECT_FALSE(c.Comme<TPtr<IResultat>>());
    Lire(c, Ecrire([](TBinaryFormatter *f) {
             f->WriteString(QStringLiteral("TERREUR"));
             f->WriteLongInt(0);
             f->WriteString(QStringLiteral("m"));
         }));
    ASSERT_TRUE(c.Comme<TPtr<IResultat>>());
    EXPECT_EQ(c.Comme<TPtr<IResultat>>()->GetMessage(), QStringLiteral("m"));
}

TEST(SerialisateurParametre, ObjetCopieSurLuiMeme) {
    const TPtr<ISerialisateurParametre> s = De(InfoType<TErreur *>());
    // After release no smart pointer owns the object, so it lasts until FinaliserValeur is called
    // on destination.
    auto *objet = CreerPossede<TErreur>(false).release();
    TObjetInterfacable *source = objet, *destination = objet;
    // Source and destination hold the same address. Freeing the old destination before taking the
    // source would destroy the object being copied.
    s->CopierValeur(&source, &destination, true);
    EXPECT_EQ(destination, objet);
    EXPECT_FALSE(objet->EnDestruction());
    // Also resets the pointer, so that a second call would find nothing left to free.
    s->FinaliserValeur(&destination, true);
    EXPECT_EQ(destination, nullptr);
}

TEST(SerialisateurParametre, EnregistrementsEtFormesStockees) {
    const TPtr<ISerialisateurParametre> s = De(InfoType<TypeEleveEssai>());
    TConteneur c(s);
    c.Comme<TypeEleveEssai>() = {7, QStringLiteral("Zoé"), {1, 2}};
    const QByteArray octets = Ecrit(c);
    // The fields follow one another in order, with no names and no padding: 7 as four bytes,
    // lowest first, then the string, then the list with its count of 2.
    EXPECT_EQ(octets, Ecrire([](TBinaryFormatter *f) {
                  f->WriteBuffer("\x07\x00\x00\x00", 4);
                  f->WriteString(QStringLiteral("Zoé"));
                  f->WriteLongInt(2);
                  f->WriteLongWord(1);
                  f->WriteLongWord(2);
              }));
    TConteneur lu(s);
    Lire(lu, octets);
    EXPECT_EQ(lu.Comme<TypeEleveEssai>().Nom, QStringLiteral("Zoé"));
    EXPECT_EQ(lu.Comme<TypeEleveEssai>().Parties, (QList<uint32_t>{1, 2}));

    // Read back from its stored form, a serialiser lays the fields out again.
    for (const TInfoType *info : {InfoType<TypeEleveEssai>(), InfoType<TypeCompacteEssai>(),
                                  InfoType<TypeNonCompacteEssai>(), InfoType<QString[3]>(),
                                  InfoType<TypeEnsemble12Essai>()}) {
        const TPtr<ISerialisateurParametre> a = De(info);
        const QByteArray forme =
            Ecrire([&](TBinaryFormatter *f) { f->WriteObject(a.get(), TFSTout::ClassType()); });
        // The serialiser is an object like any other on the stream: its class name selects what is
        // created, and Interroger gives back the interface.
        const TPtr<ISerialisateurParametre> b =
            Interroger<ISerialisateurParametre>(Lecteur(forme)->ReadObject(TFSTout::ClassType()));
        ASSERT_TRUE(b) << info->Nom.toStdString();
        EXPECT_EQ(b->TailleValeur(), a->TailleValeur()) << info->Nom.toStdString();
        EXPECT_EQ(b->Alignement(), a->Alignement()) << info->Nom.toStdString();
        EXPECT_EQ(b->EstTypeGere(), a->EstTypeGere()) << info->Nom.toStdString();
        // Only records have fields to compare. b was read from what a wrote, so a is a record as
        // well whenever b is one.
        if (const auto *r = dynamic_cast<TSerialisateurParametreRecord *>(b.get())) {
            for (int32_t i = 0; i < r->InfoChamps.Nombre(); ++i)
                EXPECT_EQ(r->GetInfoChamp(i)->Offset,
                          dynamic_cast<TSerialisateurParametreRecord *>(a.get())
                              ->GetInfoChamp(i)
                              ->Offset);
        }
    }
    EXPECT_EQ(Ecrire([](TBinaryFormatter *f) {
                  f->WriteObject(Creer<TSerialisateurParametreRaw>(3, 1)->CommeInterface(),
                                 TFSTout::ClassType());
              }),
              Ecrire([](TBinaryFormatter *f) {
                  // After the class name come the two constructor arguments in the same order, 3
                  // then 1. The rounded size of 4 is not stored.
                  f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
                  f->WriteLongInt(3);
                  f->WriteLongInt(1);
              }));
}

TEST(SerialisateurParametre, EnregistrementsCompactsOuNon) {
    const auto compacte = Creer<TSerialisateurParametreRecord>();
    // The fields have to be created before GetInfoChamp can reach them.
    compacte->CreerInfoChamps(2);
    // With -1 no alignment is imposed and the size decides: the 4-byte field below ends up aligned
    // on 4.
    compacte->GetInfoChamp(0)->Serialisateur = Creer<TSerialisateurParametreRaw>(1, -1);
    compacte->GetInfoChamp(1)->Serialisateur = Creer<TSerialisateurParametreRaw>(4, -1);
    for (const bool c : {true, false}) {
        compacte->Compacte = c;
        // The offsets are computed on request, so this call has to follow each change of Compacte
        // or of the fields.
        compacte->CalculerOffsets();
        // Compact, the second field sits right after the first: offset 1, size 1 + 4 = 5,
        // alignment 1. Otherwise it moves up to the next multiple of 4, which leaves 3 unused
        // bytes and gives a size of 8.
        EXPECT_EQ(compacte->GetInfoChamp(1)->Offset, c ? 1 : 4);
        EXPECT_EQ(compacte->Taille, c ? 5 : 8);
        EXPECT_EQ(compacte->Alignement(), c ? 1 : 4);
    }
}

TEST(SerialisateurParametre, UneDescriptionImbriqueeSansFinEstRefusee) {
    // ANombre arrays of arrays of an integer, as a peer's description carries them.
    const auto imbriques = [](int ANombre) {
        return Ecrire([&](TBinaryFormatter *f) {
            // Each level opens here and is completed by two booleans in the second loop, because
            // the description of its elements sits in between. Reading one level therefore means
            // reading all the inner ones first.
            for (int i = 0; i < ANombre; ++i) {
                f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE"));
                f->WriteString(QStringLiteral("Elements"));
                f->WriteByte(0);
            }
            f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
            f->WriteLongInt(4);
            f->WriteLongInt(4);
            for (int i = 0; i < ANombre; ++i) {
                f->WriteBoolean(false);
                f->WriteBoolean(true);
            }
        });
    };
    EXPECT_TRUE(Interroger<ISerialisateurParametre>(
        Lecteur(imbriques(200))->ReadObject(TFSTout::ClassType())));
    // Far deeper than the 200 levels accepted above: the reader has to give up with an error
    // before the nesting exhausts the stack.
    EXPECT_THROW(Lecteur(imbriques(20000))->ReadObject(TFSTout::ClassType()), EReadError);
}

TEST(SerialisateurParametre, LaClasseDesObjetsVoyageAvecLeSerialiseur) {
    // The class is looked up by name when a serialiser is read, so TErreur has to be declared
    // before that.
    TErreur::DeclarerMetaInfoClasse();
    const auto relu = [](const QByteArray &AOctets) {
        // A null result means that another class was read. The new pointer takes its reference
        // before the temporary returned by ReadObject goes away.
        return TPtr<TSerialisateurParametreObject>(dynamic_cast<TSerialisateurParametreObject *>(
            Lecteur(AOctets)->ReadObject(TFSTout::ClassType()).get()));
    };
    const auto ecrit = [](TSerialisateurParametreObject *ASerialisateur) {
        return Ecrire([&](TBinaryFormatter *f) {
            f->WriteObject(ASerialisateur->CommeInterface(), TFSTout::ClassType());
        });
    };
    // The expected form is the name of the serialiser's class, then the name of the class of
    // objects it accepts, "NIL" when none was given.
    const auto forme = [](const char *AClasse) {
        return Ecrire([&](TBinaryFormatter *f) {
            f->WriteString(QStringLiteral("TSERIALISATEURPARAMETREOBJECT"));
            f->WriteString(QString::fromUtf8(AClasse));
        });
    };
    const TPtr<TSerialisateurParametreObject> erreurs =
        Creer<TSerialisateurParametreObject>(TErreur::ClassType());
    EXPECT_EQ(ecrit(erreurs.get()), forme("TERREUR"));
    EXPECT_EQ(ecrit(Creer<TSerialisateurParametreObject>().get()), forme("NIL"));
    // Written in lower case on purpose: the lookup ignores case.
    const TPtr<TSerialisateurParametreObject> lu = relu(forme("terreur"));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Classe(), TErreur::ClassType());
    EXPECT_TRUE(lu->MemeClasse(*erreurs));
    // A class unknown here is kept, to be handed on, and lets no object through.
    const TPtr<TSerialisateurParametreObject> inconnue = relu(forme("TINCONNUEESSAI"));
    ASSERT_TRUE(inconnue);
    EXPECT_FALSE(inconnue->Classe());
    // The unknown name is written back unchanged, although it matches no class here.
    EXPECT_EQ(ecrit(inconnue.get()), forme("TINCONNUEESSAI"));
    // Neither side has a class to show, yet they differ: MemeClasse must also take the unresolved
    // name into account, or an unknown class would pass for no class.
    EXPECT_FALSE(inconnue->MemeClasse(*Creer<TSerialisateurParametreObject>()));
    TConteneur c(TPtr<ISerialisateurParametre>(inconnue.get()));
    // The stream holds a complete, valid TERREUR, so the refusal can only come from the class
    // check.
    EXPECT_THROW(Lire(c, Ecrire([](TBinaryFormatter *f) {
                          f->WriteString(QStringLiteral("TERREUR"));
                          f->WriteLongInt(0);
                          f->WriteString(QString());
                      })),
                 EInvalidCast);
    // The refused object has not reached the holder, which is left with nothing to free.
    EXPECT_FALSE(c.Comme<TObjetInterfacable *>());
}

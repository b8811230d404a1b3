/*
 * Checks how objects travel through the binary formatter by class name and come back through the
 * instantiator registered for that name. Writing puts the name first and then whatever the
 * object's Serialiser writes; reading looks the name up, creates the object and hands it the
 * format, with the reader's context at its disposal. The tests follow both kinds of ownership,
 * reference-counted objects and instances owned by the caller, using a shared count of
 * destructions. They also cover null objects, unusable names, input that stops early and the limit
 * on nesting.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests and never reset, so each test takes the value first and compares with the
// difference.
int NombreDestructions = 0;

class TPointEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TPointEssai, TObjetSerialisable)
public:
    explicit TPointEssai(bool AAutoLiberer) : TObjetSerialisable(AAutoLiberer) {}
    // Writes X as four bytes, then Nom with its length. Deserialiser must read them in the same
    // order, since nothing in the data separates or names the fields.
    void Serialiser(IFormatter *AFormateur, TClass) override {
        AFormateur->WriteInteger(X);
        AFormateur->WriteString(Nom);
    }
    void Deserialiser(IFormatter *AFormateur, TClass) override {
        X = AFormateur->ReadInteger();
        Nom = AFormateur->ReadString();
    }
    // The count goes up before the base class takes over, while the object still exists.
    void Destroy() override {
        ++NombreDestructions;
        TObjetSerialisable::Destroy();
    }
    int32_t X = 0;
    QString Nom;
};

// Holds a sub-object, written in the format it was given, and the context it read with.
class TConteneurEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TConteneurEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override {
        // The marker comes before the child and has to be read back first; otherwise its byte
        // would be taken for the start of the child's class name.
        EcrireMarqueur(AFormateur);
        AFormateur->WriteObject(Enfant.get(), AFormat);
    }
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override {
        LireMarqueur(AFormateur);
        FormatRecu = AFormat;
        // The context is taken from the reader, not from the data, so a nested object sees the one
        // set on the formatter before the reading began.
        Contexte = AFormateur->GetContexte();
        Enfant = AFormateur->ReadObject(AFormat);
    }
    void Destroy() override {
        // The references are dropped before the base class's Destroy, so a child that nobody else
        // holds goes at this point.
        Enfant = nullptr;
        Contexte = nullptr;
        TObjetSerialisable::Destroy();
    }
    TPtr<IInterface> Enfant;
    TPtr<IInterface> Contexte;
    TClass FormatRecu = nullptr;
};

// Offers meta-information but is not declared as a serialisable class: its name can be written and
// found, yet no object can be made from it.
class TSansInstanciateurEssai : public TObjetInterfacable, public IAvecMetaInfoClasse {
    TAV_INTERFACES(TSansInstanciateurEssai, TObjetInterfacable, IAvecMetaInfoClasse)
    TAV_CLASSE(TSansInstanciateurEssai, TObjetInterfacable)
public:
    TSansInstanciateurEssai() : TObjetInterfacable(true) {}
    TPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
        return TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
    }
};

// Does not answer IAvecMetaInfoClasse, so it cannot be written as an object. One test also uses it
// as a reading context, where any interface will do.
class TSansMetaInfoEssai : public TObjetInterfacable {
public:
    TSansMetaInfoEssai() : TObjetInterfacable(true) {}
};

QString MessageDe(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.Message();
    }
    // Returning a text for the case without an exception makes the caller's comparison fail with
    // something readable.
    return QStringLiteral("aucune erreur");
}

QByteArray Chaine(const char *ATexte) {
    return Ecrire([&](TBinaryFormatter *f) { f->WriteString(QString::fromUtf8(ATexte)); });
}

// ANombre containers, each holding the next; the last holds nothing.
QByteArray ConteneursImbriques(int ANombre) {
    // The bytes are written level by level in a loop, without real containers, so that a depth of
    // 100000 can be built without recursion. The false boolean stands for the marker that a
    // container writes before its child.
    return Ecrire([&](TBinaryFormatter *f) {
        for (int i = 0; i < ANombre; ++i) {
            f->WriteString(QStringLiteral("TCONTENEURESSAI"));
            f->WriteBoolean(false);
        }
        f->WriteString(QStringLiteral("NIL"));
    });
}

} // namespace

using ObjetSerialisable = TestSerialisation;

TEST_F(ObjetSerialisable, UnObjetVoyageParSonNomDeClasseEtRevientParSonInstanciateur) {
    const auto point = CreerPossede<TPointEssai>(false);
    point->X = 42;
    point->Nom = QStringLiteral("abc");
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteObjectInstance(point->CommeInterface(), TFSTout::ClassType());
    });
    // 42 is 2A in little-endian order, and the string carries its length 3 before the bytes of
    // "abc".
    EXPECT_EQ(octets, Chaine("TPOINTESSAI") + Hex("2A000000 03000000 616263"));

    const auto f = Lecteur(octets);
    const auto lu = ConvertirInstance<TPointEssai>(f->ReadObjectInstance(TFSTout::ClassType()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->X, 42);
    EXPECT_EQ(lu->Nom, QStringLiteral("abc"));
    // An object read as an instance is not reference-counted; lu owns it and frees it.
    EXPECT_FALSE(lu->EstAutoLibere());
    EXPECT_EQ(Restant(f.get()), 0);
}

TEST_F(ObjetSerialisable, LesObjetsImbriquesRecoiventLeFormatEtLeContexteDuLecteur) {
    const auto conteneur = CreerPossede<TConteneurEssai>(false);
    const TPtr<TPointEssai> enfant = Creer<TPointEssai>(true);
    enfant->X = 7;
    conteneur->Enfant = enfant->CommeInterface();
    const TClass format = TFSSerialisationGeneriqueV1SousParametre::ClassType();
    const QByteArray octets = Ecrire(
        [&](TBinaryFormatter *f) { f->WriteObjectInstance(conteneur->CommeInterface(), format); });
    EXPECT_EQ(octets, Chaine("TCONTENEURESSAI") + Hex("00") + Chaine("TPOINTESSAI") +
                          Hex("07000000 00000000"));

    // Containers do not count their destruction, so the one expected below is that of the child
    // just read. The original child is still held by enfant and conteneur.
    const int avant = NombreDestructions;
    {
        const auto f = Lecteur(octets);
        const TPtr<TSansMetaInfoEssai> contexte = Creer<TSansMetaInfoEssai>();
        f->SetContexte(contexte->CommeInterface());
        const TPtr<IInterface> lu = f->ReadObject(format);
        auto *c = dynamic_cast<TConteneurEssai *>(lu.get());
        ASSERT_TRUE(c);
        EXPECT_EQ(c->FormatRecu, format);
        EXPECT_EQ(c->Contexte.get(), contexte->CommeInterface());
        auto *p = dynamic_cast<TPointEssai *>(c->Enfant.get());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->X, 7);
    }
    // Objects read through ReadObject go with their last reference.
    EXPECT_EQ(NombreDestructions, avant + 1);
}

TEST_F(ObjetSerialisable, UnObjetVideEstNilEtRevientVide) {
    const QByteArray octets =
        Ecrire([](TBinaryFormatter *f) { f->WriteObjectInstance(nullptr, TFSTout::ClassType()); });
    // A null object is the name NIL with its length 3 and nothing after it.
    EXPECT_EQ(octets, Hex("03000000 4E494C"));
    const auto f = Lecteur(octets);
    EXPECT_FALSE(f->ReadObject(TFSTout::ClassType()));
    EXPECT_EQ(Restant(f.get()), 0);
}

TEST_F(ObjetSerialisable, LesNomsSansInstanciateurOuInconnusSontRefuses) {
    // Registers the name first. Without this the second case would fail as an unknown name and not
    // for want of an instantiator.
    TSingletonMetaInfo::GetMetaInfoClasse(TSansInstanciateurEssai::ClassType());
    const struct {
        QByteArray octets;
        QString message;
    } cas[] = {
        {Chaine("TINCONNUEESSAI"),
         QStringLiteral("Les méta-informations de nom \"TINCONNUEESSAI\" sont incomplètes ou "
                        "manquantes.")},
        {Chaine("TSansInstanciateurEssai"),
         QStringLiteral("Pas d'instanciateur pour les méta-informations de nom "
                        "TSANSINSTANCIATEURESSAI")},
        {Chaine("IFSTout"),
         QStringLiteral("Pas d'instanciateur pour les méta-informations de nom IFSTout")},
        {Chaine("TFluxSerialisable") + Hex("00000000 0000000000000000"),
         QStringLiteral("Les objets de classe TFluxSerialisable ne se lisent que comme instances")},
    };
    // The second name is written in mixed case and still found, so the lookup ignores case. The
    // stream case carries complete, valid data and is refused only because ReadObject returns a
    // counted reference; ReadObjectInstance is the way to read one.
    for (const auto &c : cas)
        EXPECT_EQ(MessageDe([&] { Lecteur(c.octets)->ReadObject(TFSTout::ClassType()); }),
                  c.message);
    EXPECT_EQ(MessageDe([] { Lecteur(Chaine("IFSTout"))->ReadClass(); }),
              QStringLiteral("Le type IFSTout n'est pas une classe"));
    EXPECT_EQ(MessageDe([] {
                  const TPtr<TSansMetaInfoEssai> o = Creer<TSansMetaInfoEssai>();
                  Ecrire([&](TBinaryFormatter *f) {
                      f->WriteObject(o->CommeInterface(), TFSTout::ClassType());
                  });
              }),
              QStringLiteral("L'interface ne supporte pas IAvecMetaInfoClasse"));
}

TEST_F(ObjetSerialisable, UnObjetLuAMoitieEstLibere) {
    // Makes sure that the name has an instantiator even when this test runs alone.
    TPointEssai::DeclarerMetaInfoClasse();
    const int avant = NombreDestructions;
    // The integer is complete, but the string announces 5 bytes and only one follows. The
    // exception thus leaves Deserialiser after the object was created and X was set, and the
    // reader has to release that object.
    EXPECT_THROW(Lecteur(Chaine("TPOINTESSAI") + Hex("2A000000 05000000 61"))
                     ->ReadObject(TFSTout::ClassType()),
                 EReadError);
    EXPECT_EQ(NombreDestructions, avant + 1);
}

TEST_F(ObjetSerialisable, SansObjetNiFormeLeNomSeul) {
    const TPtr<TSansInstanciateurEssai> o = Creer<TSansInstanciateurEssai>();
    // The object has meta-information but none of the serialisation forms, so writing it stops
    // after the name and raises no error.
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) {
                  f->WriteObject(o->CommeInterface(), TFSTout::ClassType());
              }),
              Chaine("TSANSINSTANCIATEURESSAI"));
}

TEST_F(ObjetSerialisable, LaFormeTailleeNOuvreAucunElement) {
    const auto point = CreerPossede<TPointEssai>(false);
    point->X = 1;
    // The sized formatter puts the size 4 before the integer 1, while the empty string shows just
    // its length 0. No size or other mark for the object itself stands between its name and its
    // values.
    EXPECT_EQ(Ecrire<TBinaryFormatterWithSize>([&](TBinaryFormatterWithSize *f) {
                  f->WriteObject(point->CommeInterface(), TFSTout::ClassType());
              }),
              Chaine("TPOINTESSAI") + Hex("04000000 01000000 00000000"));
}

TEST_F(ObjetSerialisable, DeclarerDeuxFoisLaisseUnSeulInstanciateur) {
    const TPtr<IMetaInfoClasse> m = TPointEssai::DeclarerMetaInfoClasse();
    const TPtr<IInstanciateur> premier = Interroger<IInstanciateur>(m);
    // Declaring again must return the same meta-information and keep its instantiator, so that
    // pointers already handed out stay the registered ones.
    EXPECT_EQ(TPointEssai::DeclarerMetaInfoClasse(), m);
    EXPECT_EQ(Interroger<IInstanciateur>(m), premier);
    ASSERT_TRUE(premier);

    const auto instance = ConvertirInstance<TPointEssai>(premier->Instancier());
    ASSERT_TRUE(instance);
    // Not auto-free: a reference taken and dropped leaves it alive for its owner.
    const int avant = NombreDestructions;
    { TPtr<IInterface> r(instance->CommeInterface()); }
    EXPECT_EQ(NombreDestructions, avant);

    // The same meta-information answers both interfaces. This one lets the caller choose whether
    // the object is freed with its last reference; the plain Instancier gave an object that was
    // not.
    const TPtr<IInstanciateurObjetSerialisable> avecDrapeau =
        Interroger<IInstanciateurObjetSerialisable>(m);
    ASSERT_TRUE(avecDrapeau);
    TObjetSerialisable *libre = avecDrapeau->Instancier(true);
    EXPECT_TRUE(libre->EstAutoLibere());
    { TPtr<IInterface> r(libre->CommeInterface()); }
    // The reference in the block above was the only one, so libre no longer points to a live
    // object here and must not be used.
    EXPECT_EQ(NombreDestructions, avant + 1);
}

TEST_F(ObjetSerialisable, LeMarqueurEstLeBooleenFaux) {
    EXPECT_EQ(Ecrire([](TBinaryFormatter *f) { TObjetSerialisable::EcrireMarqueur(f); }),
              Hex("00"));
    // The marker is one byte, and reading accepts 01 although writing gives 00. The value is
    // passed over and one byte remains.
    const auto f = Lecteur(Hex("01 02"));
    TObjetSerialisable::LireMarqueur(f.get());
    EXPECT_EQ(Restant(f.get()), 1);
}

TEST_F(ObjetSerialisable, LesInterfacesDuSchemaSontConnuesParNom) {
    // The names are looked up without being declared by this test, so their registration has to
    // come from elsewhere.
    for (const char *nom :
         {"IInstanciateurObjetSerialisable", "IFSTout", "IFSPourTrace",
          "IFSSerialisationGeneriqueV1", "IFSSerialisationGeneriqueV1SousParametre", "IFSElements",
          "TFLUXSERIALISABLE", "EEXCEPTIONSERIALISABLE", "EEXCEPTIONSERIALISABLEAVECTITRE",
          "EEXCEPTIONRENDUESERIALISABLE"})
        EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom))) << nom;
}

TEST_F(ObjetSerialisable, LaProfondeurDesObjetsImbriquesEstBornee) {
    TConteneurEssai::DeclarerMetaInfoClasse();
    // 256 nested containers are the most that can be read, and 257 is the first number refused.
    // The closing NIL does not count as a level, or 256 would fail too.
    for (const int nombre : {1, 256}) {
        const auto f = Lecteur(ConteneursImbriques(nombre));
        int profondeur = 0;
        // Goes down from child to child until the null reference that NIL gave, so the count is
        // the number of containers really read.
        for (TPtr<IInterface> o = f->ReadObject(TFSTout::ClassType()); o;
             o = dynamic_cast<TConteneurEssai *>(o.get())->Enfant)
            ++profondeur;
        EXPECT_EQ(profondeur, nombre);
        EXPECT_EQ(Restant(f.get()), 0);
    }
    // Deep enough to run the stack out if every level were read.
    for (const int nombre : {257, 100000})
        EXPECT_EQ(MessageDe([&] {
                      Lecteur(ConteneursImbriques(nombre))->ReadObject(TFSTout::ClassType());
                  }),
                  QStringLiteral("Erreur de lecture du flux"))
            << nombre;
    // The count goes down again as each object ends.
    const auto f = Lecteur(ConteneursImbriques(256) + ConteneursImbriques(256));
    // Both chains come from one reader and each reaches the limit. The second is accepted only if
    // the first brought the depth back to zero.
    EXPECT_TRUE(f->ReadObject(TFSTout::ClassType()));
    EXPECT_TRUE(f->ReadObject(TFSTout::ClassType()));
}

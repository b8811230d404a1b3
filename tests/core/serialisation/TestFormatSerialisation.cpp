/*
 * Checks how a serialisation format picks the interface through which an object is written or
 * read. One test object implements the form interfaces but answers only those in its mask, so each
 * case decides where the format must fall back. The text it writes records both the form called
 * and the format received, and reading the text back shows whether the same road was taken.
 * Further tests cover classes that are not formats and null objects.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "core/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

namespace {

// Each value is one bit, so a mask such as fV1 | fTout describes an object that supports both
// forms.
enum Forme { fTout = 1, fTrace = 2, fV1 = 4, fSousParametre = 8, fElements = 16 };

// Answers only the format interfaces of its mask; each form writes its name and the format
// it received, and reads that text back.
class TObjetFormes : public TObjetSerialisable,
                     public IFSPourTrace,
                     public IFSSerialisationGeneriqueV1,
                     public IFSSerialisationGeneriqueV1SousParametre,
                     public IFSElements {
    TAV_COMPTAGE(TObjetSerialisable)
    TAV_CLASSE_SERIALISABLE(TObjetFormes, TObjetSerialisable)
public:
    explicit TObjetFormes(bool AAutoLiberer, int AMasque = 0)
        : TObjetSerialisable(AAutoLiberer), FMasque(AMasque) {}

    bool TrouverInterface(const TGUID &AIID, void **AObj) override {
        // The mask is looked at before the interface list, because the class implements the forms
        // whatever its mask and the list would answer for them. Interfaces outside this table skip
        // the mask and are resolved as usual.
        const std::pair<TGUID, int> formes[] = {
            {IFSTout::IID, fTout},
            {IFSPourTrace::IID, fTrace},
            {IFSSerialisationGeneriqueV1::IID, fV1},
            {IFSSerialisationGeneriqueV1SousParametre::IID, fSousParametre},
            {IFSElements::IID, fElements}};
        for (const auto &[guid, forme] : formes)
            if (AIID == guid && !(FMasque & forme)) {
                *AObj = nullptr;
                return false;
            }
        return TrouverDansListe<TObjetFormes, IFSPourTrace, IFSSerialisationGeneriqueV1,
                                IFSSerialisationGeneriqueV1SousParametre, IFSElements>(this, AIID,
                                                                                       AObj) ||
               TObjetSerialisable::TrouverInterface(AIID, AObj);
    }

    void Serialiser(IFormatter *F, TClass AFormat) override { Ecrire(F, "tout", AFormat); }
    void Deserialiser(IFormatter *F, TClass) override { Lu = F->ReadString(); }
    void SerialiserPourTrace(IFormatter *F, TClass AFormat) override {
        Ecrire(F, "trace", AFormat);
    }
    void SerialiserGeneriqueV1(IFormatter *F, TClass AFormat) override { Ecrire(F, "v1", AFormat); }
    void DeserialiserGeneriqueV1(IFormatter *F, TClass) override { Lu = F->ReadString(); }
    void SerialiserSousParametre(IFormatter *F, TClass AFormat) override {
        Ecrire(F, "sous", AFormat);
    }
    void DeserialiserSousParametre(IFormatter *F, TClass) override { Lu = F->ReadString(); }
    void SerialiserElements(IFormatter *F, TClass AFormat) override {
        Ecrire(F, "elements", AFormat);
    }
    void DeserialiserElements(IFormatter *F, TClass) override { Lu = F->ReadString(); }

    // The text taken by whichever reading method was called; it stays null when none was, which is
    // how the tests notice that nothing was read.
    QString Lu;

private:
    // AFormat is the format the caller asked for, not the one that belongs to the form. An object
    // with only fTout, asked for TFSPourTrace, therefore writes "tout:TFSPourTrace".
    static void Ecrire(IFormatter *AFormateur, const char *AForme, TClass AFormat) {
        AFormateur->WriteString(QString::fromLatin1(AForme) + u':' + AFormat->ClassName());
    }
    int FMasque;
};

struct CasFormat {
    int masque;
    TClass format;
    const char *ecrit; // empty: nothing written
};

} // namespace

using FormatSerialisation = TestSerialisation;

TEST_F(FormatSerialisation, ChaqueFormatSeRabatSurSonParentEnTransmettantLeFormatDeLAppelant) {
    const TClass tout = TFSTout::ClassType();
    const TClass trace = TFSPourTrace::ClassType();
    const TClass v1 = TFSSerialisationGeneriqueV1::ClassType();
    const TClass sous = TFSSerialisationGeneriqueV1SousParametre::ClassType();
    const TClass elements = TFSElements::ClassType();
    // The sub-parameter format tries its own form, then V1, then the plain one; V1, traces and
    // elements fall straight back to the plain one. With fV1 | fTout the sub-parameter format
    // stops at "v1:", with fTout alone it goes down to "tout:". When nothing in the chain is
    // supported, nothing is written and no error is raised.
    const CasFormat cas[] = {
        {fTout, tout, "tout:TFSTout"},
        {0, tout, ""},
        {fTout, trace, "tout:TFSPourTrace"},
        {fTrace | fTout, trace, "trace:TFSPourTrace"},
        {fV1 | fTout, v1, "v1:TFSSerialisationGeneriqueV1"},
        {fTout, v1, "tout:TFSSerialisationGeneriqueV1"},
        {0, v1, ""},
        {fSousParametre | fV1 | fTout, sous, "sous:TFSSerialisationGeneriqueV1SousParametre"},
        {fV1 | fTout, sous, "v1:TFSSerialisationGeneriqueV1SousParametre"},
        {fTout, sous, "tout:TFSSerialisationGeneriqueV1SousParametre"},
        {fElements | fTout, elements, "elements:TFSElements"},
        {fTout, elements, "tout:TFSElements"},
    };
    for (const auto &c : cas) {
        const QString attendu = QString::fromLatin1(c.ecrit);
        const TPtr<TObjetFormes> ecrivain = Creer<TObjetFormes>(true, c.masque);
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            TCustomFormatSerialisation::Serialiser(c.format, ecrivain->CommeInterface(), f);
        });
        // The expected text goes through the formatter as well, so the comparison includes the
        // string's length prefix. For an empty expectation this still gives a length, which the
        // reader below must leave untouched.
        const QByteArray chaine = Ecrire([&](TBinaryFormatter *f) { f->WriteString(attendu); });
        EXPECT_EQ(octets, attendu.isEmpty() ? QByteArray() : chaine) << c.ecrit;

        // Reading takes the same road, except for traces, which are never read back.
        const TPtr<TObjetFormes> lecteur = Creer<TObjetFormes>(true, c.masque);
        const auto f = Lecteur(chaine);
        TCustomFormatSerialisation::Deserialiser(c.format, lecteur->CommeInterface(), f.get());
        // When nothing is to be read, the reader must also consume nothing, so the remaining size
        // is compared with the whole input.
        const bool lu = c.format != trace && !attendu.isEmpty();
        EXPECT_EQ(lecteur->Lu, lu ? attendu : QString()) << c.ecrit;
        EXPECT_EQ(Restant(f.get()), lu ? 0 : chaine.size()) << c.ecrit;
    }
}

TEST_F(FormatSerialisation, SeulUnFormatPeutServirDeFormat) {
    const TPtr<TObjetFormes> o = Creer<TObjetFormes>(true, fTout);
    // A serialisable class that is no format, the class that does the dispatching, and no class at
    // all must fail with the same message; the null class must not be dereferenced to build it.
    for (TClass c :
         {TObjetFormes::ClassType(), TCustomFormatSerialisation::ClassType(), TClass(nullptr)}) {
        try {
            Ecrire([&](TBinaryFormatter *f) { f->WriteObject(o->CommeInterface(), c); });
            ADD_FAILURE();
        } catch (const Exception &e) {
            EXPECT_TRUE(
                e.Message().endsWith(QStringLiteral(" n'est pas un format de sérialisation")))
                << e.Message().toStdString();
        }
    }
}

TEST_F(FormatSerialisation, LesFormesDInstanceSautentLesObjetsVides) {
    // These forms write no bytes for a null object, unlike WriteObjectInstance, which writes the
    // name NIL for one.
    EXPECT_TRUE(Ecrire([](TBinaryFormatter *f) {
                    TCustomFormatSerialisation::SerialiserObjet(TFSTout::ClassType(), nullptr, f);
                }).isEmpty());
    const TPtr<TObjetFormes> o = Creer<TObjetFormes>(true, fTout);
    EXPECT_FALSE(Ecrire([&](TBinaryFormatter *f) {
                     TCustomFormatSerialisation::SerialiserObjet(TFSTout::ClassType(), o.get(), f);
                 }).isEmpty());
}

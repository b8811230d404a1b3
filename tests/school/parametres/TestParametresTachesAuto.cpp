#include "school/parametres/ParametresTachesAuto.h"

#include "school/parametres/BlocEnBase.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The block of a new base, told to a partner named as its stored form is.
struct TTachesAuto : TBlocEnBase<TParametresTachesAuto> {
    TTachesAuto() : TBlocEnBase(u"PTA"_s) { Bloc->InitialiserTachesAuto(); }
    QStringList &Changements() { return Partenaire->FChangements; }
};

const QString cPublie = u"PARAMBASETParametresTachesAutoApresModification"_s;

} // namespace

// Only the fields that changed are told, under their keys in record order, after "CS" for
// the two exports; a record equal to the stored one does nothing at all.
TEST(ParametresTachesAuto, SettersDesEnregistrements) {
    TTachesAuto t;
    TParametresTachesAuto &b = *t.Bloc;
    t.Ecouter(TParametresTachesAuto::SuffixeExportAutoDorvane(), LireBooleen);

    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    b.SetExportAutoDorvane(true, b.GetExportAutoDorvane(true));
    EXPECT_FALSE(t.AInstantane(transaction));
    EXPECT_TRUE(t.Changements().isEmpty());
    EXPECT_TRUE(t.Publications.isEmpty());

    TypeExportAutoDorvane d = b.GetExportAutoDorvane(false);
    d.HeureExport = 600;
    b.SetExportAutoDorvane(false, d);
    EXPECT_TRUE(t.AInstantane(transaction));
    EXPECT_EQ(t.Changements(), QStringList{u"0: CS=faux, HE=600 | 1"_s});
    EXPECT_EQ(t.Publications, QStringList{cPublie + u"PEXPORTDV=faux"_s});
    EXPECT_EQ(b.GetExportAutoDorvane(false).HeureExport, 600u);
    EXPECT_EQ(b.GetExportAutoDorvane(true).HeureExport, 480u);
    transaction->Commit();

    struct Cas {
        std::function<void(TParametresTachesAuto &)> changer;
        const char *notification;
    };
    const Cas cas[] = {
        {[](TParametresTachesAuto &p) {
             TypeExportAutoDorvane e = p.GetExportAutoDorvane(true);
             e.Export2012 = true;
             e.PeriodeExport = {0.25};
             e.Activer = true;
             p.SetExportAutoDorvane(true, e);
         },
         "0: CS=vrai, AC=vrai, PE=0.25, EX=vrai | 3"},
        {[](TParametresTachesAuto &p) {
             TypeExportAutoSocleEnt e = p.GetExportAutoSocleEnt(true);
             e.TypeModif = {MEADV_ABS};
             e.ExportOnSave = true;
             e.ExportPourTousEtabs = true;
             e.HeureFixe = false;
             p.SetExportAutoSocleEnt(true, e);
         },
         "7: CS=vrai, MO=2, ON=vrai, TE=vrai, HF=faux | 4"},
        {[](TParametresTachesAuto &p) {
             TypeParametresLectureAutoTav l = p.GetParametresLectureAuto();
             l.FrequenceDActivation = FA_NHeure;
             l.HeureImport = 0.75;
             l.DateGenerationTav[4] = 45000;
             l.MessagesDAlerte = {MessageIA_PremierLundi};
             l.ImportAutomatiqueDe = TI_QA;
             l.MisEnPause = true;
             p.SetParametresLectureAuto(l);
         },
         "8: FQA=2, HIM=date 0.75, DAT4=date 45000, ALT=4, IMP=1, MEP=vrai | 5 vrai"},
        {[](TParametresTachesAuto &p) {
             TypeInfoExportCasIdProduit c = p.GetInfoExportCasIdProduit();
             c.Destinataire = DEIP_Kosmos;
             c.UrlExport = u"https://ent.invalid/"_s;
             c.ExportAutoActif = true;
             p.SetInfoExportCasIdProduit(c);
         },
         "9: IDPD=1, IDPURL=\"https://ent.invalid/\", IDPAUT=vrai | 2"},
        {[](TParametresTachesAuto &p) {
             TypeParametresExportAutoICal e = p.GetExportAutoICal(3);
             e.Activer = true;
             e.HeureExport = 1200;
             p.SetExportAutoICal(3, e);
         },
         "10: AC3=vrai, HE3=1200 | 1"},
    };
    for (const Cas &c : cas) {
        t.Changements().clear();
        c.changer(b);
        EXPECT_EQ(t.Changements(), QStringList{QString::fromUtf8(c.notification)});
        c.changer(b);
        EXPECT_EQ(t.Changements().size(), 1) << c.notification;
    }

    // The other exports publish too, with the address of their flag or their number.
    TTachesAuto u;
    u.Ecouter(TParametresTachesAuto::SuffixeExportAutoSocleEnt(), LireBooleen);
    cas[1].changer(*u.Bloc);
    TTachesAuto v;
    v.Ecouter(TParametresTachesAuto::SuffixeExportAutoICal(), LireEntier);
    cas[4].changer(*v.Bloc);
    EXPECT_EQ(u.Publications, QStringList{cPublie + u"PSEEXPORT=vrai"_s});
    EXPECT_EQ(v.Publications, QStringList{cPublie + u"PEXPICAL=3"_s});

    // A number outside the five iCalendar exports is refused before anything changes.
    EXPECT_THROW(b.SetExportAutoICal(5, TypeParametresExportAutoICal()), ERangeError);
    EXPECT_THROW(b.GetExportAutoICal(-1), ERangeError);
}

// While the partner suspends notifications (a file being read) the records are stored and
// published, and only the import settings are told, with the flag.
TEST(ParametresTachesAuto, NotificationsSuspendues) {
    TTachesAuto t;
    t.Partenaire->FSuspendues = true;
    t.Ecouter(TParametresTachesAuto::SuffixeExportAutoDorvane(), LireBooleen);
    TypeExportAutoDorvane d = t.Bloc->GetExportAutoDorvane(true);
    d.Activer = true;
    t.Bloc->SetExportAutoDorvane(true, d);
    TypeInfoExportCasIdProduit c;
    c.CodeRapprochement = u"0750001A"_s;
    t.Bloc->SetInfoExportCasIdProduit(c);
    TypeParametresLectureAutoTav l = t.Bloc->GetParametresLectureAuto();
    l.IntervalleDImport = 6;
    t.Bloc->SetParametresLectureAuto(l);
    EXPECT_TRUE(t.Bloc->GetExportAutoDorvane(true).Activer);
    EXPECT_EQ(t.Bloc->GetInfoExportCasIdProduit().CodeRapprochement, u"0750001A"_s);
    EXPECT_EQ(t.Changements(), QStringList{u"8: INT=6 | 0 vrai"_s});
    EXPECT_EQ(t.Publications, QStringList{cPublie + u"PEXPORTDV=vrai"_s});
}

// A replay overwrites the stored record with the keys present and goes through the
// setter, so it is told like a direct change; the identifier export is written without
// setter. Every change a block tells makes the same change on another block.
TEST(ParametresTachesAuto, Rejeu) {
    TTachesAuto t, attendu;
    TParametresTachesAuto &b = *t.Bloc;
    TDictionnaireParametres activation;
    activation.Ajouter(NouveauParametre<TParametreBooleen>(u"CS"_s, true));
    activation.Ajouter(NouveauParametre<TParametreBooleen>(u"AC"_s, true));
    b.AppliquerModification(TParametresTachesAuto::cSetExportAutoDorvane, activation);
    TypeExportAutoDorvane d = attendu.Bloc->GetExportAutoDorvane(true);
    d.Activer = true;
    attendu.Bloc->SetExportAutoDorvane(true, d);

    // A key of another kind is no key.
    b.AppliquerModification(TParametresTachesAuto::cSetExportAutoICal,
                            TDictionnaireParametres::DeCardinal(u"PE3"_s, 1));
    TDictionnaireParametres periode;
    periode.Ajouter(NouveauParametre<TParametreDouble>(u"PE3"_s, 0.5));
    b.AppliquerModification(TParametresTachesAuto::cSetExportAutoICal, periode);
    TypeParametresExportAutoICal i = attendu.Bloc->GetExportAutoICal(3);
    i.PeriodeExport = {0.5};
    attendu.Bloc->SetExportAutoICal(3, i);
    EXPECT_EQ(t.Etat(), attendu.Etat());
    EXPECT_EQ(t.Changements(), (QStringList{u"0: CS=vrai, AC=vrai | 1"_s, u"10: PE3=0.5 | 0"_s}));

    TDictionnaireParametres identifiants;
    identifiants.Ajouter(NouveauParametre<TParametreCardinal>(u"IDPD"_s, 257));
    identifiants.Ajouter(NouveauParametre<TParametreString>(u"IDPCR"_s, u"RNE"_s));
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    b.AppliquerModification(TParametresTachesAuto::cSetInfoExportCasIdProduit, identifiants);
    EXPECT_FALSE(t.AInstantane(transaction));
    transaction->Commit();
    EXPECT_EQ(b.GetInfoExportCasIdProduit().Destinataire, DEIP_Kosmos);
    EXPECT_EQ(b.GetInfoExportCasIdProduit().CodeRapprochement, u"RNE"_s);
    EXPECT_EQ(t.Changements().size(), 2);

    // A number that names no setter, or a change without its variant, changes nothing.
    const QByteArray avant = t.Etat();
    for (uint32_t numero : {1u, 3u, 6u, 11u}) b.AppliquerModification(numero, activation);
    EXPECT_THROW(b.AppliquerModification(TParametresTachesAuto::cSetExportAutoSocleEnt,
                                         TDictionnaireParametres::DeCardinal(u"HE"_s, 1)),
                 EExceptionParametreDictionnaire);
    EXPECT_EQ(t.Etat(), avant);

    // Each setter's notification, as it comes, replayed on another block.
    TTachesAuto source, cible;
    const std::function<void(TParametresTachesAuto &)> changements[] = {
        [](TParametresTachesAuto &p) {
            TypeExportAutoDorvane e = p.GetExportAutoDorvane(false);
            e.TypeModif = TMethodesModificationsExportAutoDv::CardinalEnEnsemble(0xA3);
            e.PeriodeExport = {2.5};
            p.SetExportAutoDorvane(false, e);
        },
        [](TParametresTachesAuto &p) {
            TypeExportAutoSocleEnt e = p.GetExportAutoSocleEnt(true);
            e.HeureExport = 5;
            e.ExportOnSave = true;
            p.SetExportAutoSocleEnt(true, e);
        },
        [](TParametresTachesAuto &p) {
            TypeParametresLectureAutoTav l = p.GetParametresLectureAuto();
            l.RepertoireDeLecture = u"/imports/"_s;
            for (double &date : l.DateGenerationTav) date = 44000.5;
            l.MessagesDAlerte = {MessageIA_NbrProf, MessageIA_ImportTAVInterrompu};
            l.DateTimeProchainImportAutoTav = 44001.25;
            l.IgnorerGAEV = l.ForcerAffectationRessources = true;
            p.SetParametresLectureAuto(l);
        },
        [](TParametresTachesAuto &p) {
            TypeParametresExportAutoICal e = p.GetExportAutoICal(0);
            e.ExportOnSave = true;
            e.HeureFixe = false;
            p.SetExportAutoICal(0, e);
        },
    };
    for (const auto &changer : changements) {
        changer(*source.Bloc);
        const uint32_t numero = source.Changements().last().section(u':', 0, 0).toUInt();
        cible.Bloc->AppliquerModification(numero,
                                          TDictionnaireParametres(source.Partenaire->FDerniers));
    }
    EXPECT_EQ(cible.Changements(), source.Changements());
    EXPECT_EQ(cible.Etat(), source.Etat());
}

// The block's own snapshot: the stored form's stream holds none of its fields, yet a
// rollback gives back every record as it was, active exports included; two changes in
// one transaction take one snapshot.
TEST(ParametresTachesAuto, InstantaneDuBloc) {
    TTachesAuto t;
    TParametresTachesAuto &b = *t.Bloc;
    const auto activer = [](TParametresTachesAuto &p, bool AActif, uint32_t AHeure) {
        for (bool cs : {false, true}) {
            TypeExportAutoDorvane d = p.GetExportAutoDorvane(cs);
            d.Activer = AActif;
            d.HeureExport = AHeure;
            p.SetExportAutoDorvane(cs, d);
            TypeExportAutoSocleEnt e = p.GetExportAutoSocleEnt(cs);
            e.Activer = AActif;
            p.SetExportAutoSocleEnt(cs, e);
        }
        TypeInfoExportCasIdProduit c = p.GetInfoExportCasIdProduit();
        c.ExportAutoActif = AActif;
        c.UrlExport = QString::number(AHeure);
        p.SetInfoExportCasIdProduit(c);
        for (int32_t i = 0; i < TParametresTachesAuto::NombreExportsICal; ++i) {
            TypeParametresExportAutoICal e = p.GetExportAutoICal(i);
            e.Activer = AActif;
            p.SetExportAutoICal(i, e);
        }
        TypeParametresLectureAutoTav l = p.GetParametresLectureAuto();
        l.FrequenceDActivation = AActif ? FA_Permanente : FA_Jour;
        l.DateGenerationTav[8] = AHeure;
        p.SetParametresLectureAuto(l);
    };
    activer(b, true, 300);
    const QByteArray avant = t.Etat();
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { b.EcrireChamps(f); }), Hex("03000000 505441"));

    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    activer(b, false, 900);
    activer(b, true, 60);
    EXPECT_NE(t.Etat(), avant);
    transaction->Rollback();
    EXPECT_EQ(t.Etat(), avant);
    EXPECT_TRUE(b.GetExportAutoDorvane(true).Activer);
    EXPECT_EQ(b.GetExportAutoDorvane(false).HeureExport, 300u);
    EXPECT_TRUE(b.GetExportAutoSocleEnt(false).Activer);
    EXPECT_TRUE(b.GetInfoExportCasIdProduit().ExportAutoActif);
    EXPECT_EQ(b.GetInfoExportCasIdProduit().UrlExport, u"300"_s);
    EXPECT_TRUE(b.GetExportAutoICal(4).Activer);
    EXPECT_EQ(b.GetParametresLectureAuto().FrequenceDActivation, FA_Permanente);
    EXPECT_EQ(b.GetParametresLectureAuto().DateGenerationTav[8], 300.0);
}

// A new base's values; the change sets and their Cardinals; the identifier export's check.
TEST(ParametresTachesAuto, ValeursEtConversions) {
    struct CasRepertoire {
        QString fichier, repertoire;
    };
    const CasRepertoire repertoires[] = {
        {u"/donnees/bases/lycée.tav"_s, u"/donnees/bases/"_s},
        {u"C:\\Bases\\college.tav"_s, u"C:\\Bases\\"_s},
        {u"ecole.tav"_s, QString()},
        {QString(), QString()},
    };
    for (const CasRepertoire &c : repertoires) {
        TBlocEnBase<TParametresTachesAuto> t;
        t.Partenaire->FNomFichier = c.fichier;
        TypeInfoExportCasIdProduit id;
        id.CodeRapprochement = u"gardé"_s;
        t.Bloc->SetInfoExportCasIdProduit(id);
        t.Partenaire->FChangements.clear();
        t.Bloc->InitialiserTachesAuto();
        EXPECT_EQ(t.Bloc->GetParametresLectureAuto().RepertoireDeLecture, c.repertoire);
        EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
        EXPECT_EQ(t.Bloc->GetInfoExportCasIdProduit().CodeRapprochement, u"gardé"_s);
    }
    TTachesAuto t;
    const TParametresTachesAuto &b = *t.Bloc;
    for (bool cs : {false, true}) {
        const TypeExportAutoDorvane d = b.GetExportAutoDorvane(cs);
        EXPECT_FALSE(d.Activer);
        EXPECT_EQ(TMethodesModificationsExportAutoDv::EnsembleEnCardinal(d.TypeModif), 15u);
        EXPECT_FALSE(d.ExportOnSave || d.ExportPourTousEtabs || d.Export2012);
        EXPECT_EQ(d.HeureExport, 480u);
        EXPECT_TRUE(d.HeureFixe);
        EXPECT_EQ(d.PeriodeExport.Valeur, 1.0);
        EXPECT_EQ(b.GetExportAutoSocleEnt(cs).HeureExport, 480u);
    }
    const TypeParametresExportAutoICal i = b.GetExportAutoICal(2);
    EXPECT_FALSE(i.Activer || i.ExportOnSave);
    EXPECT_TRUE(i.HeureFixe);
    EXPECT_EQ(i.HeureExport, 480u);
    EXPECT_EQ(i.PeriodeExport.Valeur, 1.0);
    const TypeParametresLectureAutoTav l = b.GetParametresLectureAuto();
    EXPECT_EQ(l.FrequenceDActivation, FA_Aucune);
    EXPECT_EQ(l.IntervalleDImport, 2u);
    EXPECT_EQ(l.ImportAutomatiqueDe, TI_TAV);
    EXPECT_TRUE(l.MessagesDAlerte.EstVide());

    using M = TMethodesModificationsExportAutoDv;
    EXPECT_EQ(M::EnsembleEnCardinal(TypeModificationsExportAutoDv::Plein()), 15u);
    EXPECT_TRUE(M::CardinalEnEnsemble(5) == (TypeModificationsExportAutoDv{MEADV_TAV, MEADV_GAEV}));
    // The whole low byte travels, the bits that name no change included.
    EXPECT_EQ(M::EnsembleEnCardinal(M::CardinalEnEnsemble(0x1F5)), 0xF5u);

    struct CasVerifier {
        bool http, actif;
        QString url, message;
    };
    const QString refus =
        u"L'URL de destination ne doit pas être vide si l'export automatique est activé."_s;
    const CasVerifier verifications[] = {
        {true, true, QString(), refus},
        {true, true, u"https://ent.invalid/"_s, QString()},
        {true, false, QString(), QString()},
        {false, true, QString(), QString()},
    };
    for (const CasVerifier &c : verifications) {
        TypeInfoExportCasIdProduit id;
        id.RechercheParIdProduitHttp = c.http;
        id.ExportAutoActif = c.actif;
        id.UrlExport = c.url;
        EXPECT_EQ(id.Verifier(u"0750001A"_s), c.message);
    }
}

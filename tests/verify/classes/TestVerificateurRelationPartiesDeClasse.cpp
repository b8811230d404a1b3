/*
 * Checks the verifier of links between class parts: each link needs a reciprocal with the same
 * flag, both parts must belong to one class, and a pupil's own part may be linked only where a
 * GAEV partition is involved. The fixture registers a substitute link service, then creates two
 * classes. Tests insert link rows one direction at a time, run the verifier, and look at the
 * report, the rows and the calls noted. A refused deletion is simulated by listing row numbers in
 * Tenues. Most tests finish with a correcting run that must report nothing.
 */
#include "verify/classes/VerificateurRelationPartiesDeClasse.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceRelationPartiesDeClasseVerifiee.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Writes straight to the table, each call noted; refuses the deletion of the rows in
// Tenues, as the link service does for a link a course relies on.
class TFauxServiceLiens : public TObjetInterfacable,
                          public IServiceRelationPartiesDeClasseVerifiee {
    TAV_INTERFACES(TFauxServiceLiens, TObjetInterfacable, IServiceRelationPartiesDeClasseVerifiee)
public:
    explicit TFauxServiceLiens(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // Numbers of the link rows whose deletion must fail; empty unless a test fills it.
    TCardinalDynArray Tenues;

    // The number of the new row goes back to the caller through ANumeroCree.
    void CreerSurModele(TypeRelationPartiesDeClasse &ARelation, uint32_t &ANumeroCree) override {
        Appels.append(u"CreerSurModele"_s);
        ANumeroCree = FBase.XiRelationPartiesDeClasse->Creer(ARelation);
    }
    // Changes the single row it is given; the opposite direction of the pair is left as it is.
    void ModifierObligatoire(uint32_t ANumero, bool AObligatoire) override {
        Appels.append(u"ModifierObligatoire"_s);
        TypeRelationPartiesDeClasse r = FBase.XiRelationPartiesDeClasse->GetExistant(ANumero);
        r.Obligatoire = AObligatoire;
        FBase.XiRelationPartiesDeClasse->Modifier(ANumero, r);
    }
    void Supprimer(uint32_t ANumero) override {
        Appels.append(u"Supprimer"_s);
        // The call is already noted when this throws, so Appels also counts refused deletions. The
        // message matters: a test looks for it in the report.
        if (Tenues.contains(ANumero)) throw std::runtime_error("lien utilisé par un cours");
        FBase.XiRelationPartiesDeClasse->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

struct RelationPartiesDeClasse : ::testing::Test {
    // Base has to stay the first member, since the initialisers of Service, A and B all use it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceLiens> Service =
        InstallerServiceEssai<IServiceRelationPartiesDeClasseVerifiee, TFauxServiceLiens>(*Base);
    uint32_t A = Base->CreerClasse(u"4A"_s), B = Base->CreerClasse(u"4B"_s);

    // Each part gets a partition of its own, so two parts made here never share one and AGaev
    // applies to that part alone. For GAPEleve a pupil with the part's name is created and its
    // number becomes the part's value.
    uint32_t Partie(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun,
                    bool AGaev = false) {
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        p.Nom = u"P%1"_s.arg(Base->XiPartition->NombreArticles());
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = Base->XiPartition->Creer(p);
        r.Nom = u"Partie %1"_s.arg(Base->XiPartieDeClasse->NombreArticles());
        r.GenerationAutomatique = AGenre;
        if (AGenre == GAPEleve) r.ValeurGeneration = Base->CreerEleve(r.Nom);
        return Base->XiPartieDeClasse->Creer(r);
    }
    // Writes a single direction, without the service. A sound link takes two calls with the parts
    // swapped and the same flag.
    uint32_t Lien(uint32_t A1, uint32_t A2, bool AObligatoire) {
        return Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, A1, A2, AObligatoire});
    }
    // Null once the row is deleted, which the tests use to check for a deletion.
    const TypeRelationPartiesDeClasse *L(uint32_t ALien) const {
        return Base->XiRelationPartiesDeClasse->Get(ALien);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationPartiesDeClasse>(
            *Base, Base->XiRelationPartiesDeClasse, ACorriger);
    }
};

// The reciprocal is made, or given the row's flag, through the service; a test alone writes
// nothing.
TEST_F(RelationPartiesDeClasse, LaReciproqueEstCreeeOuAlignee) {
    const uint32_t p1 = Partie(A), p2 = Partie(A), p3 = Partie(A);
    // Two kinds of fault: seul has no row from p2 back to p1, while aligne and inverse form a full
    // pair whose flags disagree. All three rows are reported, since each is checked against its
    // opposite.
    const uint32_t seul = Lien(p1, p2, true);
    const uint32_t aligne = Lien(p1, p3, true);
    const uint32_t inverse = Lien(p3, p1, false);

    const QString test = Verifier(false);
    for (const uint32_t l : {seul, aligne, inverse})
        EXPECT_TRUE(test.contains(
            u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro %1"_s.arg(l)))
            << test.toStdString();
    EXPECT_TRUE(Service->Appels.isEmpty());
    EXPECT_FALSE(L(inverse)->Obligatoire);

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"Correction réciprocité pour le RelationPartiesDeClasse numéro %1"_s.arg(seul)))
        << texte.toStdString();
    // Looked up with the parts swapped: the row from p2 to p1 did not exist before the correction,
    // and it must carry the flag of seul.
    const uint32_t cree = Base->XiRelationPartiesDeClasse->NumeroRelation(p2, p1);
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(L(cree)->Obligatoire);
    // The first faulty row of the pair sets its flag on the other.
    EXPECT_EQ(L(aligne)->Obligatoire, L(inverse)->Obligatoire);
    EXPECT_EQ(Verifier(true), QString());
}

// A link between parts of two classes goes through the service; the one it refuses stays,
// with the refusal reported.
TEST_F(RelationPartiesDeClasse, UnLienEntreDeuxClassesEstSupprimeParLeService) {
    const uint32_t a1 = Partie(A), a2 = Partie(A), b1 = Partie(B), b2 = Partie(B);
    const uint32_t ab = Lien(a1, b1, false), ba = Lien(b1, a1, false);
    const uint32_t tenu = Lien(b2, a2, false), tenuInverse = Lien(a2, b2, false);
    // Both directions are listed, so neither row of this pair can be deleted and the link stays
    // whole.
    Service->Tenues = {tenu, tenuInverse};

    const QString texte = Verifier(true);
    for (const uint32_t l : {ab, ba, tenu})
        EXPECT_TRUE(
            texte.contains(u"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la "
                           u"même classe pour la RelationPartiesDeClasse numéro %1"_s.arg(l)))
            << texte.toStdString();
    EXPECT_FALSE(L(ab));
    EXPECT_FALSE(L(ba));
    EXPECT_TRUE(L(tenu));
    EXPECT_TRUE(texte.contains(u"lien utilisé par un cours")) << texte.toStdString();
    // Once ab is deleted, ba has no reciprocal left. No creation may be asked for, or the
    // correction would bring back a link between two classes.
    EXPECT_FALSE(Service->Appels.contains(u"CreerSurModele"_s));
}

// A pupil's own part is linked by hand only where a GAEV partition is involved.
TEST_F(RelationPartiesDeClasse, UnePartieALEleveNeSeLieQuEnGaev) {
    struct TCas {
        const char *Nom;
        TypeGenreGenerationAutomatiquePartie Genre1;
        bool Gaev1, Gaev2;
        bool Supprime;
    };
    // The link is expected to go in one case only, a pupil's part with neither partition GAEV. One
    // GAEV partition on either side is enough to keep it, and the last case shows that ordinary
    // parts are not concerned.
    const TCas cas[] = {
        {"partie à l'élève, aucune GAEV", GAPEleve, false, false, true},
        {"partie à l'élève, l'autre GAEV", GAPEleve, false, true, false},
        {"partie à l'élève en GAEV", GAPEleve, true, false, false},
        {"parties ordinaires", GAPAucun, false, false, false},
    };
    for (const TCas &c : cas) {
        // Only the links are cleared. Parts from earlier cases remain but no link names them any
        // more, so they have no effect on a check that goes through the links.
        Base->XiRelationPartiesDeClasse->Vider();
        const uint32_t p1 = Partie(A, c.Genre1, c.Gaev1), p2 = Partie(A, GAPAucun, c.Gaev2);
        // Both directions are written with the same flag, so that the reciprocity check has
        // nothing to say and the outcome depends on the pupil's part alone.
        const uint32_t aller = Lien(p1, p2, false), retour = Lien(p2, p1, false);
        const QString texte = Verifier(true);
        EXPECT_EQ(texte.contains(u"Existence d'un lien manuel entre une partie à l'élève et une "
                                 u"autre partie non GAEV"_s),
                  c.Supprime)
            << c.Nom << texte.toStdString();
        EXPECT_EQ(!L(aller) && !L(retour), c.Supprime) << c.Nom;
        EXPECT_EQ(Verifier(true), QString()) << c.Nom;
    }
}

TEST_F(RelationPartiesDeClasse, UnePartiePerdueSupprimeSesLiens) {
    const uint32_t p1 = Partie(A), p2 = Partie(A);
    const uint32_t aller = Lien(p1, p2, false), retour = Lien(p2, p1, false);
    // The part is removed after its links were written, which is the situation under test. The
    // checks below look only at the state after the whole table was corrected, when neither
    // direction may remain.
    Base->XiPartieDeClasse->SupprimerNumeros(TCardinalDynArray{p2});
    const QString texte = CorrigerTableEntiere<TVerificateurRelationPartiesDeClasse>(
        *Base, Base->XiRelationPartiesDeClasse);
    EXPECT_FALSE(L(aller)) << texte.toStdString();
    EXPECT_FALSE(L(retour));
    // A second pass must find nothing, so no reference to the deleted part is left in the table.
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurRelationPartiesDeClasse>(
                  *Base, Base->XiRelationPartiesDeClasse),
              QString());
}

} // namespace

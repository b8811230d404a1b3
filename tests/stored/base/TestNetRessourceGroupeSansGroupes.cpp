#include "stored/NetBaseEcoleEssai.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRessourceGestionnaire.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

// A managed resource naming a group in ABase; the group's identifier.
uint32_t GestionnaireDeGroupe(TBaseEcoleEssai &ABase) {
    ABase.XiGroupe->AjusterDernierIdent(500);
    TypeGroupe g;
    ABase.XiGroupe->ValeursParDefautDe(g);
    g.NomTav = g.NomDorvane = QStringLiteral("Demi-groupe é");
    g.NumeroNiveau = ABase.XiNiveau->NumeroNiveau3EME();
    const uint32_t groupe = ABase.XiGroupe->Creer(g);
    TypeRelationRessourceGestionnaire r{};
    r.GenreRessource = TypeGenreRessource::Groupe;
    r.NumeroRessource = groupe;
    r.GenreGestionnaire = GIA_Professeur;
    r.NumeroGestionnaire = ABase.XiProfesseur->Creer(
        ABase.NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana")));
    EXPECT_NE(ABase.XiRelationRessourceGestionnaire->Creer(r), 0u);
    return ABase.XiGroupe->IdentDeNumero(groupe);
}

// The one managed resource's resource, or a mark when there is not exactly one.
uint32_t RessourceLue(TBaseEcoleEssai &ABase) {
    const TCardinalDynArray n = ABase.XiRelationRessourceGestionnaire->TousLesNumeros();
    return n.size() == 1 ? ABase.XiRelationRessourceGestionnaire->Get(n.first())->NumeroRessource
                         : 0xFFFFFFFFu;
}

struct TLectureSansGroupes {
    QString Erreurs;
    uint32_t Ressource;
    QStringList Perdues;
};

struct TCasSansGroupes {
    const char *Nom;
    // The group's identifier written, and what the reading gives.
    std::function<TLectureSansGroupes(uint32_t &AIdent)> Lire;
    // Whether the rows' errors are in the reading's result; otherwise the group table is
    // reported lost.
    bool ErreursLues;
};

const TCasSansGroupes KCas[] = {
    // The base's own reading of its file, which runs the post-read step.
    {"fichier",
     [](uint32_t &AIdent) {
         QTemporaryDir dossier;
         const QString nom = dossier.filePath(QStringLiteral("Sans groupes.tav"));
         TBaseVuzEssai a;
         AIdent = GestionnaireDeGroupe(*a.Base);
         a.Fichier->NetDonneeDetruite(a.Net->NetTable(QStringLiteral("Groupe")));
         EXPECT_EQ(TexteErreur(a.Net->EnregistrerSous(nom)), QString());
         a.Fichier->Fermer();
         TBaseVuzEssai b(false);
         const QString erreurs = b.Lire(nom);
         return TLectureSansGroupes{erreurs, RessourceLue(*b.Base), b.Net->NetDonneesPerdues()};
     },
     true},
    // Tables read one by one, with no post-read step: the loading's end ends the wait.
    {"tables",
     [](uint32_t &AIdent) {
         TBasesEcole a;
         AIdent = GestionnaireDeGroupe(*a.Base);
         for (TNetXi *&t : a.Net->Tables)
             if (t && t->Tag() == QStringLiteral("GROUPE")) t = nullptr;
         TBasesEcole b(false);
         const QString erreurs = b.Lire(a.Ecrire());
         return TLectureSansGroupes{erreurs, RessourceLue(*b.Base), b.Net->NetDonneesPerdues()};
     },
     false},
};

} // namespace

// A file that holds no group table at all: the managed resource naming a group waits for the
// groups, and the wait ends with the reading. The row keeps resource 0, and never silently: its
// error names the group table and identifier, or, where no reading result is left to take it,
// the group table is reported lost (the base then refuses to save over the file it read).
TEST(NetRessourceGroupeSansGroupes, FichierSansTableDesGroupes) {
    for (const TCasSansGroupes &c : KCas) {
        SCOPED_TRACE(c.Nom);
        uint32_t ident = 0;
        const TLectureSansGroupes l = c.Lire(ident);
        ASSERT_NE(ident, 0u);
        EXPECT_EQ(l.Ressource, 0u);
        const bool nommee = l.Erreurs.contains(QStringLiteral("TXiGroupe")) &&
                            l.Erreurs.contains(QStringLiteral("IDENT = %1").arg(ident)) &&
                            l.Erreurs.contains(QStringLiteral("RELATIONRESSOURCEGESTIONNAIRE"));
        EXPECT_EQ(nommee, c.ErreursLues) << l.Erreurs.toStdString();
        EXPECT_EQ(l.Perdues.contains(QStringLiteral("GROUPE")), !c.ErreursLues)
            << l.Perdues.join(u',').toStdString();
    }
}

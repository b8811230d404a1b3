/*
 * Checks how planned alignments and their subject rows are stored: a full round trip, the presence
 * of both tables by product and version, and the report made when a row names an unknown
 * alignment. Creation order matters, because each row refers to what was made before it: subjects,
 * then alignments, then the rows joining the two.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetAlignementMatierePrevisionnel.h"
#include "stored/cours/NetAlignementPrevisionnel.h"

#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

namespace {

// Returns the number given by the table, which later rows use as their reference. The defaults go
// in first so that the code and label set afterwards stand.
uint32_t MatiereAlignement(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return ABase.XiMatiere->Creer(m);
}

} // namespace

// An alignment and its subjects, the colour kept as stored (the "no colour" value included).
TEST(NetAlignementPrevisionnel, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t maths = MatiereAlignement(e, QStringLiteral("MATHS"));
    const uint32_t lettres = MatiereAlignement(e, QStringLiteral("LETTRES"));
    const uint32_t a = e.XiAlignementPrevisionnel->Creer(
        TypeAlignementPrevisionnel{0, maths, TXiAlignementPrevisionnel::CouleurParDefaut()});
    // No subject row points to this alignment, so one without subjects makes the trip too.
    e.XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, lettres, -16777216});
    e.XiAlignementMatierePrevisionnel->Creer(TypeAlignementMatierePrevisionnel{0, maths, a});
    e.XiAlignementMatierePrevisionnel->Creer(TypeAlignementMatierePrevisionnel{0, lettres, a});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Both tables from 20 for Dizudo and Tav; a Dorvane file of any version stores them.
TEST(NetAlignementPrevisionnel, VersionMinimaleSelonProduit) {
    // For Tav the cases sit on both sides of the limit: 19 must lack the tables, 20 must have
    // them.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_TAV, {19, 0, 0, 0}, false},
               {PKV_TAV, {20, 0, 0, 0}, true},
               {PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DORVANE, {5, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.produit));
        const TBasesEcole v(false, c.version, c.produit);
        for (const char *tag : {"ALIGNEMENTPREVISIONNEL", "ALIGNEMENTMATIEREPREVISIONNEL"})
            EXPECT_EQ(v.Net->Table(QString::fromLatin1(tag)) != nullptr, c.stockee) << tag;
    }
}

// A subject row whose alignment is missing is still read, the reference reported.
TEST(NetAlignementPrevisionnel, AlignementManquant) {
    TBasesEcole cible(false);
    // A file row refers by identifier, not by number, hence the conversion. The subject exists in
    // the target, which leaves alignment 0 as the unresolved reference.
    const uint32_t matiere =
        cible.Base->XiMatiere->IdentDeNumero(MatiereAlignement(*cible.Base, QStringLiteral("SVT")));
    const QString erreurs = cible.Lire(FichierAncien<TypeNetAlignementMatierePrevisionnel>(
        QStringLiteral("ALIGNEMENTMATIEREPREVISIONNEL"), {{1, matiere, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiAlignementPrevisionnel - IDENT = 0")))
        << erreurs.toStdString();
}

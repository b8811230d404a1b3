#include "queries/cahierdetextes/RequetesVisuCahierDeTexte.h"
#include "queries/eleves/RequetesVisuEleve.h"

#include "school/requetes/ElevesEssai.h"

#include "school/etablissement/FichierExterne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// 6A, 6B and their halves; the group G is made of 6A and of the half B1.
struct TCahierDeTexteVisuEssai : TElevesEssai {
    TRequetesVisuCahierDeTexte &V = *Base->RequetesVisuCahierDeTexte;
    TypeEnsemblesRessources Public(std::initializer_list<TypeGenreRessourceEtNumero> AElements) {
        TypeEnsemblesRessources r;
        InitialiserEnsemblesParGenreRessource(r);
        for (const TypeGenreRessourceEtNumero &e : AElements) AjouterRessourceAuxEnsembles(r, e);
        return r;
    }
};
} // namespace

// A part adds its class between angle brackets only when no group or class of the audience
// covers that class.
TEST_F(TCahierDeTexteVisuEssai, PublicDUnDetachement) {
    const struct {
        std::initializer_list<TypeGenreRessourceEtNumero> public_;
        const char16_t *attendu;
    } cas[] = {
        {{{Eleve, Anne}}, u"Sans public"},
        {{{Groupe, G}, {PartieDivision, A1}, {PartieDivision, B2}}, u"[G], <6B>"},
        {{{PartieDivision, B1}, {PartieDivision, B2}}, u"<6B, 6B>"},
        {{{Classe, B}, {PartieDivision, B2}}, u"6B"},
        {{{Groupe, G}, {Classe, B}, {PartieDivision, A2}}, u"[G], 6B"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(V.StrPublicDetachement(Public(c.public_), u", "_s),
                  QString::fromUtf16(c.attendu));
}

// A copy handed in as a file is named after the pupil, the work's day and the file's
// extension; a link names nothing.
TEST_F(TCahierDeTexteVisuEssai, NomDeLaCopieDUnEleve) {
    TypeTravailAFaire t{};
    t.Titre = u"Exercice"_s;
    t.Date = J(2018, 9, 6) + 0.5;
    const uint32_t travail = Base->XiTravailAFaire->Creer(t);
    const uint32_t fichier =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, u"copie"_s, 1, QString()});
    const auto rendu = [&](uint32_t AEleve, TypeNatureLienExterne ANature,
                           const QString &ALibelle) {
        TypeRelationTravailAFaireEleve r{};
        r.NumeroEleve = AEleve;
        r.NumeroTravailAFaire = travail;
        r.LienExterne.NatureDocument = ANature;
        r.LienExterne.LibellePublie = ALibelle;
        r.LienExterne.NumeroFichierExterne = ANature == DJ_Fichier ? fichier : 0;
        Base->XiRelationTravailAFaireEleve->Creer(r);
    };
    rendu(Anne, DJ_Fichier, u"ma.copie.pdf"_s);
    rendu(Bruno, DJ_URL, u"http://exemple.fr/copie.pdf"_s);
    rendu(Chloe, DJ_Fichier, u"C:\\dossier.v2\\copie"_s);
    const QString anne = Base->RequetesVisuEleve->StrNom(Anne, MNP_Nom_Prenom);
    EXPECT_EQ(V.StrNomFichierCopieEleve(Anne, travail), anne + u" 06-09.pdf"_s);
    EXPECT_EQ(V.StrNomFichierCopieEleve(Bruno, travail), QString());
    EXPECT_EQ(V.StrNomFichierCopieEleve(Chloe, travail),
              Base->RequetesVisuEleve->StrNom(Chloe, MNP_Nom_Prenom) + u" 06-09"_s);
    EXPECT_EQ(V.StrNomFichierCopieEleve(David, travail), QString());
}

// Plain text into HTML and back.
TEST_F(TCahierDeTexteVisuEssai, TextesHtml) {
    EXPECT_EQ(TRequetesVisuCahierDeTexte::StrTexteEnDivHtml(u"\t a < b \"c\"\r\nd \n"_s),
              u"<div>a &lt; b &quot;c&quot;<br>\r\nd</div>"_s);
    EXPECT_EQ(TRequetesVisuCahierDeTexte::TexteSansBalises(u"<p>Un<br/>deux<BR>trois</p>"_s),
              u"Un deux trois"_s);
}

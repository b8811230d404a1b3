/*
 * Builds the display texts of the lesson diary: contents, progressions, the file name of a pupil's
 * copy and the public of a detached lesson. Each method looks up its row, follows the row's
 * references to other tables and answers an empty text when the main row is missing. The HTML
 * helpers work on the text alone, one stripping tags and the other producing them.
 */
#include "queries/cahierdetextes/RequetesVisuCahierDeTexte.h"

#include "core/texte/FragmentSgml.h"
#include "queries/base/TextesVisu.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/ressources/RequetesVisuRessource.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuCahierDeTexte::StrTitreContenu(uint32_t AContenu) const {
    const TypeContenuDeCours *c = FContenus.Get(AContenu);
    return c ? c->Titre : QString();
}

QString TRequetesVisuCahierDeTexte::StrLibelleContenu(uint32_t AContenu, bool ASansBalises) const {
    const TypeContenuDeCours *c = FContenus.Get(AContenu);
    if (!c) return QString();
    return ASansBalises && !c->Libelle.isEmpty() ? TexteSansBalises(c->Libelle) : c->Libelle;
}

QString TRequetesVisuCahierDeTexte::StrCategorieContenu(uint32_t AContenu) const {
    const TypeContenuDeCours *c = FContenus.Get(AContenu);
    const TypeCategorieCahierDeTexte *k = c ? FCategories.Get(c->NumeroCategorie) : nullptr;
    return k ? k->Libelle : QString();
}

QString TRequetesVisuCahierDeTexte::StrTitreProgression(uint32_t AProgression,
                                                        bool AAvecNiveauEtMatiere) const {
    const TypeProgression *p = FProgressions.Get(AProgression);
    if (!p) return QString();
    if (!AAvecNiveauEtMatiere) return p->Titre;
    // The three-argument arg replaces in a single pass, so a title that itself contains "%2" is
    // shown as it stands.
    return u"%1 (%2 - %3)"_s.arg(p->Titre, FNiveaux.GetLibelle(p->NumeroNiveau),
                                 FMatieres.GetLibelle(p->NumeroMatiere));
}

QString TRequetesVisuCahierDeTexte::StrTitreDossierProgression(uint32_t ADossier) const {
    const TypeDossierProgression *d = FDossiers.Get(ADossier);
    return d ? d->Titre : QString();
}

QString TRequetesVisuCahierDeTexte::StrNomFichierCopieEleve(uint32_t AEleve,
                                                            uint32_t ATravail) const {
    const TypeRelationTravailAFaireEleve *r =
        FTravauxEleves.Get(FTravauxEleves.NumeroDeRelation(ATravail, AEleve));
    // Only a relation that holds a real external file gets a name; another kind of document, or
    // file number 0, gives "".
    if (!r || r->LienExterne.NatureDocument != DJ_Fichier ||
        r->LienExterne.NumeroFichierExterne == 0)
        return QString();
    const TypeTravailAFaire *t = FTravaux.Get(ATravail);
    const QString &libelle = r->LienExterne.LibellePublie;
    // The extension from the last dot, unless a folder or drive separator follows it.
    const qsizetype point = libelle.lastIndexOf(u'.');
    // "devoir.v2.pdf" gives ".pdf", while "C:\a.b\devoir" gives nothing, because its last dot
    // belongs to a folder.
    const QString extension =
        point >= 0 && libelle.indexOf(u'\\', point) < 0 && libelle.indexOf(u':', point) < 0
            ? libelle.mid(point)
            : QString();
    // Gives for instance "NOM Prénom 05-03.pdf". Floor drops the time of day; if the assignment's
    // row is missing, the date is empty but the space before it stays.
    return u"%1 %2%3"_s.arg(FEleves.StrNom(AEleve, MNP_Nom_Prenom),
                            t ? StrDateFormatVisu(u"dd-mm"_s, std::floor(t->Date)) : QString(),
                            extension);
}

// Lists groups in square brackets, then whole classes, then, in angle brackets, the classes known
// only through their parts. With group G1 made of class 3A, class 4B, and parts of 4B and 5C, the
// separator ", " gives "[G1], 4B, <5C>". The order of the steps matters: couvertes must hold the
// classes of the groups and the listed classes before the parts are filtered.
QString TRequetesVisuCahierDeTexte::StrPublicDetachement(const TypeEnsemblesRessources &APublic,
                                                         const QString &ASeparateur) const {
    using enum TypeGenreRessource;
    const TypeEnsembleCardinal &groupes = APublic[Groupe], &classes = APublic[Classe],
                               &parties = APublic[PartieDivision];
    if (groupes.Count() == 0 && classes.Count() == 0 && parties.Count() == 0)
        return u"Sans public"_s;
    TypeEnsembleCardinal couvertes;
    QStringList textes;
    TCardinalDynArray tries;
    FGroupes.IndexOrdreNomDorvane().TrierNumeros(tries, groupes.GetItems(), true);
    for (const uint32_t g : tries) {
        const TypeGroupe *r = FGroupes.Get(g);
        textes << u"[%1]"_s.arg(r ? r->NomDorvane : QString());
        // Only whole classes count as covered: a group made of a part of a class does not hide
        // that class in the last section.
        for (const TypeGenreRessourceEtNumero &c : FComposantes.ComposantesDuGroupe(g).Items())
            if (c.Genre == Classe) couvertes.Add(c.Numero);
    }
    QString texte = textes.join(ASeparateur);
    if (classes.Count() != 0) {
        textes.clear();
        tries.clear();
        FClasses.IndexOrdreNom().TrierNumeros(tries, classes.GetItems(), true);
        for (const uint32_t c : tries) {
            textes << FRessources.StrNomClasse(c);
            couvertes.Add(c);
        }
        texte = texte.isEmpty() ? textes.join(ASeparateur)
                                : texte + ASeparateur + textes.join(ASeparateur);
    }
    textes.clear();
    tries.clear();
    FParties.IndexClasse().TrierNumeros(tries, parties.GetItems(), true);
    for (const uint32_t p : tries) {
        const TypePartieDeClasse *r = FParties.Get(p);
        if (r && !couvertes.Contains(r->NumeroClasse)) {
            // Trimmed so that a blank class name adds no empty entry.
            const QString nom = ElaguerVisu(FRessources.StrNomClasse(r->NumeroClasse));
            if (!nom.isEmpty()) textes << nom;
        }
    }
    if (!textes.isEmpty()) {
        const QString autres = u"<%1>"_s.arg(textes.join(ASeparateur));
        texte = texte.isEmpty() ? autres : texte + ASeparateur + autres;
    }
    return texte;
}

QString TRequetesVisuCahierDeTexte::StrTexteEnDivHtml(const QString &ATexte) {
    // Encoding comes before the br tags are inserted; the other way round they would be encoded
    // too and shown as text.
    QString texte = EncoderEntitesSgml(ElaguerVisu(ATexte), true);
    static const QRegularExpression retour(u"(\\r?\\n)"_s);
    // The original line break is kept after the tag, and CR LF is matched as one break, so it gets
    // one tag.
    texte.replace(retour, u"<br>\\1"_s);
    return u"<div>%1</div>"_s.arg(texte);
}

QString TRequetesVisuCahierDeTexte::TexteSansBalises(const QString &AHtml) {
    static const QRegularExpression saut(u"<br\\s*/?>"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression balise(u"<[^>]*>"_s);
    QString r = AHtml;
    // Breaks become spaces before the other tags go, otherwise the words on either side would be
    // joined: "un" and "deux" would read "undeux". Entities are not decoded.
    r.replace(saut, u" "_s);
    r.replace(balise, QString());
    return r;
}

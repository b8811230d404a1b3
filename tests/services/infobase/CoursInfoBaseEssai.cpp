/*
 * Writes test bases as InfoBase documents and builds such documents back into new bases. Both
 * readers follow one path: parse the bytes, fill the infos from the InfoBase element, let the
 * correspondence read the resources under the root, then build a base if asked. Lire works with
 * the containers chosen by CorrespondanceCours, LireTav with those its options select. The infos
 * are filled before the correspondence reads or writes anything.
 */
#include "services/infobase/CoursInfoBaseEssai.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurGroupe.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/ConteneurPartieDivision.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "calc/resolution/EcoleTrenteCoursEssai.h"

#include "school/BaseEcoleEssai.h"

using namespace Qt::StringLiterals;

namespace {

template <char ALettre> class TConteneurRessourceEssai : public TConteneur {
public:
    using TConteneur::TConteneur;
    // Any letter other than P or S gives "GroupeSalle", so a further kind needs its own branch
    // here.
    static QString NomNoeudXML() {
        return ALettre == 'P' ? u"Professeur"_s : ALettre == 'S' ? u"Salle"_s : u"GroupeSalle"_s;
    }
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override {
        // Starting from FNum serves both directions: a write emits the container's number, and a
        // read replaces it with the attribute. The forced flag below means that a 0 is written
        // too, and that a missing id leaves FNum as the result.
        uint32_t id = FNum;
        LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
        return id;
    }
};

template <class C> void AjouterGenerateur(TGenerateursConteneurs &AGenerateurs) {
    AGenerateurs.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<C>()));
}

} // namespace

std::unique_ptr<TCorrespondanceBaseXML>
CorrespondanceCours(TInfoBaseXML &AInfos, bool AAvecProfsEtSalles, TLiensRessources ALiens) {
    TGenerateursConteneurs g;
    AjouterGenerateur<TConteneurDiscipline>(g);
    AjouterGenerateur<TConteneurMatiereTav>(g);
    if (AAvecProfsEtSalles) {
        AjouterGenerateur<TConteneurRessourceEssai<'P'>>(g);
        AjouterGenerateur<TConteneurRessourceEssai<'S'>>(g);
        AjouterGenerateur<TConteneurRessourceEssai<'G'>>(g);
    }
    AjouterGenerateur<TConteneurClasseTav>(g);
    AjouterGenerateur<TConteneurPartitionTav>(g);
    AjouterGenerateur<TConteneurPartieDivision>(g);
    AjouterGenerateur<TConteneurGroupe>(g);
    AjouterGenerateur<TConteneurCoursTav>(g);
    // Both lists own their items through unique_ptr, so they can only be moved in; g must be
    // complete by now.
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), std::move(ALiens));
    // The correspondence receives the address of AInfos, not a copy. TLu declares Infos before
    // Correspondance, so the correspondence is destroyed first.
    c->SetInfoBase(&AInfos);
    return c;
}

TConteneurCours &ConteneurCoursEssai(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    // The cast is to a reference, so a container of another class throws std::bad_cast instead of
    // giving a null.
    return dynamic_cast<TConteneurCours &>(*ACorrespondance.GetConteneur(u"Cours"_s, AId));
}

QString TDocumentVersNouvelleBase::InfoBase(uint32_t APlacesParJour, bool ACalendrier) {
    TPtr<TBaseEcoleEssai> source = CreerBaseEcoleEssai();
    // A year of 36 weeks from a Monday, weeks A the odd ones: courses need their weeks.
    TEcoleTrenteCours(*source).Semaines(46265, 36);
    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    infos.LireBase(*source);
    // This comes after LireBase so that it replaces the grid read from the base. With one place
    // per sequence, sequences and places a day are the same number: 4 gives 4 sequences of 1
    // place.
    if (APlacesParJour != 0) {
        infos.FPlacesParSequence = 1;
        infos.FSequencesParJour = APlacesParJour;
    }
    if (ACalendrier) {
        TypeDomaine debut, fin;
        for (int32_t w = 1; w <= 36; ++w) (w <= 10 ? debut : fin).AjouterCycle(uint32_t(w));
        infos.FCalendriers = {TypeInfoCalendrier{
            Personnalise, u"Trimestres"_s, 1, {{u"P1"_s, debut, false}, {u"P2"_s, fin, false}}}};
    }
    // The root only carries the element while it is written. The text returned is the InfoBase
    // element alone, ready to be put inside a test's own InfoTAV.
    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    TPtr<IElementXml> e = d->createElement(u"InfoBase"_s);
    d->documentElement()->appendChild(e);
    infos.EcrireXML(e);
    return e->xml();
}

std::unique_ptr<TDocumentVersNouvelleBase::TLu>
TDocumentVersNouvelleBase::Lire(const QByteArray &AOctets, bool ACreer,
                                const std::function<TLiensRessources()> &ALiens) {
    auto lu = std::make_unique<TLu>();
    TPtr<IDocumentXml> d = ChargerDocumentInfoBase(AOctets);
    TPtr<IElementXml> info;
    // With both flags false this only searches: info stays null when the root has no InfoBase
    // child.
    NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
    lu->Infos.LireXML(info);
    // ALiens is a function because a list of links can be moved only once, so each reading makes
    // its own. An empty function must not be called, as it would throw, hence the test.
    lu->Correspondance =
        CorrespondanceCours(lu->Infos, false, ALiens ? ALiens() : TLiensRessources());
    lu->Correspondance->LireXML(d->documentElement());
    // Without ACreer, Base stays null and only Infos and Correspondance can be used.
    if (ACreer)
        lu->Base =
            CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString());
    return lu;
}

std::unique_ptr<TDocumentVersNouvelleBase::TLu>
TDocumentVersNouvelleBase::LireTav(const QByteArray &AOctets, TypeOptionsCorrespondanceTav AOptions,
                                   bool ACreer) {
    auto lu = std::make_unique<TLu>();
    TPtr<IDocumentXml> d = ChargerDocumentInfoBase(AOctets);
    TPtr<IElementXml> info;
    NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
    lu->Infos.LireXML(info);
    // Unlike in Lire, no helper attaches the infos here, so SetInfoBase has to be called before
    // LireXML.
    lu->Correspondance = std::make_unique<TCorrespondanceBaseXMLTav>(AOptions);
    lu->Correspondance->SetInfoBase(&lu->Infos);
    lu->Correspondance->LireXML(d->documentElement());
    if (ACreer)
        lu->Base =
            CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString());
    return lu;
}

QByteArray DocumentDeBaseEssai(TBaseViVur &ABase, TypeOptionsCorrespondanceTav AOptions,
                               const QString &AType, const QList<uint32_t> &ANumeros) {
    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    infos.LireBase(ABase);
    TCorrespondanceBaseXMLTav c(AOptions);
    c.SetInfoBase(&infos);
    c.PreparerLectureBase(ABase);
    c.AjouterElements(ABase, AType, ANumeros);
    TPtr<IDocumentXml> d = CreerDocumentXml();
    TPtr<IElementXml> racine = d->createElement(u"InfoTAV"_s);
    d->appendChild(racine);
    TPtr<IElementXml> info = d->createElement(u"InfoBase"_s);
    // The infos are written before the resources, which makes InfoBase the first child of the
    // root.
    racine->appendChild(info);
    infos.EcrireXML(info);
    c.EcrireXML(racine);
    return d->saveToBytes(u"UTF-8"_s, false);
}

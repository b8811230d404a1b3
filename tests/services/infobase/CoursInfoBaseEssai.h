#pragma once

// The correspondence of the course tests and the building of documents into new in-memory
// bases through the services.

#include "services/infobase/ConteneurCours.h"
#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/CorrespondanceBaseXMLTav.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/support/BaseServieEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Subjects, disciplines, classes, partitions, class parts, groups and courses; with
// AAvecProfsEtSalles also "Professeur", "Salle" and "GroupeSalle" containers that carry their
// id alone, so that a course is judged without its teachers' and rooms' own writing.
std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceCours(TInfoBaseXML &AInfos,
                                                            bool AAvecProfsEtSalles = true,
                                                            TLiensRessources ALiens = {});
TConteneurCours &ConteneurCoursEssai(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId);

// The links of a correspondence of one link L, and that link.
template <class L> TLiensRessources LienSeulEssai() {
    TLiensRessources l;
    l.push_back(std::make_unique<L>());
    return l;
}
template <class L> L &LienEssai(TCorrespondanceBaseXML &ACorrespondance) {
    return dynamic_cast<L &>(*ACorrespondance.Liens().front());
}

// A document of the grid given (places per day, days per cycle) and of AElements, read and
// built into a new base of the factory.
struct TDocumentVersNouvelleBase : ::testing::Test {
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Declared after the bases it makes, so that it lets them go first.
    TFabriqueBaseMemoire Fabrique{[this] {
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};

    struct TLu {
        TInfoBaseXMLTav Infos{::Creer<TOutilDuree>()};
        std::unique_ptr<TCorrespondanceBaseXML> Correspondance;
        TBaseViVur *Base = nullptr;
    };
    // The "InfoBase" element of a new test base on a year of 36 weeks, with APlacesParJour
    // places a day (the base's own when 0); with ACalendrier, a calendar of two periods,
    // weeks 1 to 10 and 11 to 36.
    static QString InfoBase(uint32_t APlacesParJour = 0, bool ACalendrier = false);
    // Reads the document; with ACreer builds it into a new base.
    std::unique_ptr<TLu> Lire(const QByteArray &AOctets, bool ACreer,
                              const std::function<TLiensRessources()> &ALiens = {});
    // The same through the program's correspondence of AOptions.
    std::unique_ptr<TLu> LireTav(const QByteArray &AOctets, TypeOptionsCorrespondanceTav AOptions,
                                 bool ACreer);
};

// The document of the resources ANumeros of AType in ABase and what they reach, through the
// program's correspondence of AOptions, with its "InfoBase" element.
QByteArray DocumentDeBaseEssai(TBaseViVur &ABase, TypeOptionsCorrespondanceTav AOptions,
                               const QString &AType, const QList<uint32_t> &ANumeros);

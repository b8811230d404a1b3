/*
 * Indexes teachers' attached documents by owner and by stored file, and reads their links.
 */
#include "school/cahierdetextes/DocumentJoint.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne &AFichiers,
                                             TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiDocumentJoint"_s), FFichiers(AFichiers), FProfesseurs(AProfesseurs) {
    // Unique over all four columns together: a teacher may hold the same label twice if the
    // address or the kiosk data differs, and two teachers may hold identical links.
    FIndexProfesseur =
        CreerIndex(true, {u"NumeroProfesseur"_s, u"LienExterne.LibellePublie"_s,
                          u"LienExterne.AdressePhysique"_s, u"LienExterne.DataLienKiosque"_s});
    FIndexFichier = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"_s});
    Referencements().ProposerIndex(*FIndexProfesseur);
    Referencements().ProposerIndex(*FIndexFichier);
}

void TXiDocumentJoint_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Optional, since a link need not be a file; the owner below is required.
    DeclarerReferencement({u"LienExterne.NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

TCardinalDynArray TXiDocumentJoint::NumerosDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeDocumentJoint::NumeroProfesseur, AProfesseur, 1);
}

QString TXiDocumentJoint::DossierDuProfesseur(uint32_t AProfesseur) const {
    // Built from the row's Ident, not from the number passed in: a teacher whose Ident is 42 gives
    // 42 followed by a backslash.
    return QString::number(FProfesseurs.GetArticleExistant(AProfesseur)->Ident) + u'\\';
}

TypeLienExterne TXiDocumentJoint::GetLienExterne(uint32_t ADocument) const {
    return ChampOu(Get(ADocument), &TypeDocumentJoint::LienExterne);
}

bool TXiDocumentJoint::EstUnFichier(uint32_t ADocument) const {
    const TypeDocumentJoint *r = Get(ADocument);
    return r && r->LienExterne.EstUnFichier();
}

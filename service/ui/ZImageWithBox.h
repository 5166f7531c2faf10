#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "service/ui/ZImage.h"

namespace service {

// A ZImage whose 2D box collider follows its size.
class ZImageWithBox : public ZImage {
public:
    eng::BoxCollider2D* mh_boxCollider2d = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        ZImage::Fields(f);
        f.Add("mh_boxCollider2d", &ZImageWithBox::mh_boxCollider2d);
    }

    eng::BoxCollider2D* _boxCollider2d() const { return mh_boxCollider2d; }
    using ZImage::SetSize;
    void SetSize(eng::Vec2 size) override;
};

}  // namespace service
